// Build tool: draws the program's icon into a file, for the desktop's icon
// theme (PNG) and for the window's resources (raw pixels).
//   sutomer_draw_icon OUTPUT             MAINICON as it is, 32x32
//   sutomer_draw_icon 16 OUTPUT          its own 16x16 drawing (mainicon16.xpm)
//   sutomer_draw_icon SVG SIZE OUTPUT    the scalable picture at SIZE x SIZE
// OUTPUT ending in .png is a PNG file; ending in .rgba it holds the bare
// pixels, premultiplied RGBA bytes row by row, which the window reads
// without an image decoder (mainIcon()). Needs no display.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {
#include "mainicon.xpm"
#include "mainicon16.xpm"

QImage drawn(const QString& svg, int size) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image;
}

bool save(const QImage& image, const QString& path) {
    if (!path.endsWith(QStringLiteral(".rgba"))) return image.save(path, "PNG");
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto row = static_cast<qint64>(pixels.width()) * 4;
        if (file.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), row) != row) return false;
    }
    return file.flush();
}

}  // namespace

int main(int argc, char* argv[]) {
    QImage icon;
    if (argc == 2) {
        icon = QImage(MAINICON);
    } else if (argc == 3 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("16")) {
        icon = QImage(MAINICON16);
    } else if (argc == 4) {
        const int size = std::atoi(argv[2]);
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "sutomer_draw_icon: bad size %s\n", argv[2]);
            return 2;
        }
        icon = drawn(QString::fromLocal8Bit(argv[1]), size);
    } else {
        std::fputs("usage: sutomer_draw_icon [16 | SVG SIZE] OUTPUT.png|OUTPUT.rgba\n", stderr);
        return 2;
    }
    const char* output = argv[argc - 1];
    if (icon.isNull() || !save(icon, QString::fromLocal8Bit(output))) {
        std::fprintf(stderr, "sutomer_draw_icon: cannot write %s\n", output);
        return 1;
    }
    return 0;
}
