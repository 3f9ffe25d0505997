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
// start. Null when it is missing.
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
    // Every size the build put in the resources, each file named <size>.rgba.
    const QStringList drawings = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.rgba")});
    for (const QString& drawing : drawings) {
        icon.addPixmap(QPixmap::fromImage(drawnIcon(drawing.section(u'.', 0, 0).toInt())));
    }
    return icon;
}
