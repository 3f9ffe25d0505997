// The program's icon "MAINICON" (mainicon.xpm): a teal disc crossed by a
// yellow lightning bolt, a striped column in front; 32x32, 16 colours.
#pragma once

#include <QIcon>
#include <QImage>

// MAINICON itself. Needs no application object.
QImage mainIconImage();

// MAINICON together with the same picture drawn at 16, 24, 48 and 64 pixels
// (mainicon.svg, rendered at build time): a title bar or a task bar gets a
// sharp icon of its size up to 200 % instead of a scaled 32x32 one. Larger
// sizes, for launchers and window switchers, come from the icon theme.
// Needs the application object (a QIcon holds pixmaps).
QIcon mainIcon();
