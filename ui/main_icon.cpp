#include "main_icon.h"

#include <QByteArray>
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
    for (const int size : {16, 24, 48, 64}) {
        icon.addPixmap(QPixmap::fromImage(drawnIcon(size)));
    }
    return icon;
}
