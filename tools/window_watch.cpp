// Times a program's start on the X server of DISPLAY: starts it, waits for
// its first top-level window to be mapped and then painted (a row of pixels
// across the window's middle no longer shows what the screen showed before),
// leaves it shown for a moment, then asks it to close as a window manager's
// close button does and waits for it to end. Prints one line:
//   <ms to window mapped> <ms to window painted> <peak resident set in KiB> <exit code>
// Usage: window_watch [--hold MS] PROGRAM [ARGUMENTS...]
#include "x11_close.h"
#include "watched_program.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <chrono>
#include <cstring>
#include <thread>

const char* const watch::name = "window_watch";

namespace {

using watch::Clock;
using watch::fail;

// Whether a mapped window belongs to the started program: Qt, like most
// toolkits, puts its process id in _NET_WM_PID; a window without it counts.
bool belongsTo(Display* display, Window window, pid_t pid) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) != Success || data == nullptr) {
        return true;
    }
    long owner = 0;
    if (format == 32 && count == 1) std::memcpy(&owner, data, sizeof owner);
    XFree(data);
    return count != 1 || owner == pid;
}

// Whether the row of pixels across the middle of the window differs from the
// same row of the screen as it was before the program started.
bool painted(Display* display, Window window, const XImage& before) {
    XWindowAttributes a{};
    if (XGetWindowAttributes(display, window, &a) == 0 || a.map_state != IsViewable) return false;
    const int y = a.height / 2;
    XImage* row = XGetImage(display, window, 0, y, static_cast<unsigned>(a.width), 1, AllPlanes, ZPixmap);
    if (row == nullptr) return false;
    bool differs = false;
    for (int x = 0; x < a.width && !differs; ++x) {
        const int sx = a.x + x, sy = a.y + y;
        if (sx < 0 || sy < 0 || sx >= before.width || sy >= before.height) continue;
        differs = XGetPixel(row, x, 0) != XGetPixel(const_cast<XImage*>(&before), sx, sy);
    }
    XDestroyImage(row);
    return differs;
}

}  // namespace

int main(int argc, char* argv[]) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) fail("cannot open the display");
    const Window root = DefaultRootWindow(display);
    XWindowAttributes screen{};
    XGetWindowAttributes(display, root, &screen);
    XImage* before = XGetImage(display, root, 0, 0, static_cast<unsigned>(screen.width),
                               static_cast<unsigned>(screen.height), AllPlanes, ZPixmap);
    if (before == nullptr) fail("cannot read the screen");
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const watch::WatchedProgram program(argc, argv);

    // Wait for the map.
    Window window = None;
    Clock::time_point mapped{};
    while (window == None) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect &&
                belongsTo(display, event.xmap.window, program.pid())) {
                mapped = Clock::now();
                window = event.xmap.window;
                break;
            }
        }
        if (window != None) break;
        program.checkStillStarting();
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 5);
    }

    // Wait for the paint, polling each millisecond, at most 10 s.
    while (!painted(display, window, *before)) {
        if (Clock::now() - mapped > std::chrono::seconds(10)) {
            program.kill("the window was not painted within 10 s");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const Clock::time_point shown = Clock::now();
    XDestroyImage(before);

    program.hold();
    askToClose(display, window);
    program.finish(mapped, shown);
    XCloseDisplay(display);
    return 0;
}
