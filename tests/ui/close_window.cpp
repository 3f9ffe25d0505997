// Test tool: asks an X11 window to close, as a window manager's close button
// does (a WM_DELETE_WINDOW message), so the program ends the way a user
// ends it. Usage: close_window WINDOW_ID (decimal or 0x hex)
#include "tools/x11_close.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: close_window WINDOW_ID\n", stderr);
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("close_window: cannot open the display\n", stderr);
        return 1;
    }
    const bool sent = askToClose(display, window);
    XCloseDisplay(display);  // flushes the request
    return sent ? 0 : 1;
}
