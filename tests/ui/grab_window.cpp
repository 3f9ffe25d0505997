// Tool: saves what an X11 window shows as a PNG file.
// Usage: grab_window WINDOW_ID OUTPUT.png (run with QT_QPA_PLATFORM=xcb)
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: grab_window WINDOW_ID OUTPUT.png\n", stderr);
        return 2;
    }
    const auto window = static_cast<WId>(std::strtoull(argv[1], nullptr, 0));
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(window);
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "grab_window: cannot grab window %s into %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
