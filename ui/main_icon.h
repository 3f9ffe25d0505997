// The program's icon "MAINICON" (mainicon.xpm): a teal disc crossed by a
// yellow lightning bolt, a striped column in front; 32x32, 16 colours.
#pragma once

#include <QIcon>
#include <QImage>

// Needs no application object.
QImage mainIconImage();

// Needs the application object (a QIcon holds pixmaps).
QIcon mainIcon();
