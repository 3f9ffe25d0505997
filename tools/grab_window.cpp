// Tool: saves what an X11 window shows as a PNG file; with a rectangle, that
// part of the screen (window 0 is the whole screen).
// Usage: grab_window WINDOW_ID OUTPUT.png [X Y WIDTH HEIGHT]
// (run with QT_QPA_PLATFORM=xcb)
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 3 && argc != 7) {
        std::fputs("usage: grab_window WINDOW_ID OUTPUT.png [X Y WIDTH HEIGHT]\n", stderr);
        return 2;
    }
    const auto window = static_cast<WId>(std::strtoull(argv[1], nullptr, 0));
    int x = 0, y = 0, width = -1, height = -1;
    if (argc == 7) {
        x = std::atoi(argv[3]);
        y = std::atoi(argv[4]);
        width = std::atoi(argv[5]);
        height = std::atoi(argv[6]);
    }
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(window, x, y, width, height);
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "grab_window: cannot grab window %s into %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
