// Build tool: writes the program's icon as a PNG file for the desktop.
// Usage: sutomer_icon_png OUTPUT.png
#include "ui/main_icon.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: sutomer_icon_png OUTPUT.png\n", stderr);
        return 2;
    }
    const QImage icon = mainIconImage();
    if (icon.isNull() || !icon.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "sutomer_icon_png: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
