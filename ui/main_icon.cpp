#include "main_icon.h"

#include <QByteArray>
#include <QDir>
#include <QPixmap>
#include <QResource>
#include <QString>

#include <cstring>

namespace {
#include "mainicon.xpm"

// A drawing of the icon from the resources: bare premultiplied RGBA pixels,
// so that no image decoder (and no search for image plugins) slows the
// start; stored uncompressed, so that no decompressor is loaded either
// (ui/CMakeLists.txt). Null when it is missing.
QImage drawnIcon(int size) {
    const QByteArray pixels =
        QResource(QStringLiteral(":/icons/%1.rgba").arg(size)).uncompressedData();
    QImage image(size, size, QImage::Format_RGBA8888_Premultiplied);
    if (pixels.size() != image.sizeInBytes()) return {};
    std::memcpy(image.bits(), pixels.constData(), static_cast<std::size_t>(pixels.size()));
    return image;
}

}  // namespace

QImage mainIconImage() { return QImage(MAINICON); }

QIcon mainIcon() {
    QIcon icon(QPixmap::fromImage(mainIconImage()));
    // Every size the build put in the resources, each file named <size>.rgba;
    // listed whole and picked by name here: a name filter would have QDir
    // start a regular expression engine, a few hundred KiB at the start.
    const QStringList drawings = QDir(QStringLiteral(":/icons")).entryList(QDir::Files);
    for (const QString& drawing : drawings) {
        if (drawing.endsWith(QStringLiteral(".rgba"))) {
            icon.addPixmap(QPixmap::fromImage(drawnIcon(drawing.section(u'.', 0, 0).toInt())));
        }
    }
    return icon;
}
