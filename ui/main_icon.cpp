#include "ui/main_icon.h"

#include <QPixmap>

namespace {
#include "ui/mainicon.xpm"
}  // namespace

QImage mainIconImage() { return QImage(MAINICON); }

QIcon mainIcon() { return QIcon(QPixmap::fromImage(mainIconImage())); }
