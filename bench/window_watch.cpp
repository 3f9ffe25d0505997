// Times a program's start on the X server of DISPLAY: starts it, waits for
// its first top-level window to be mapped and then painted (a row of pixels
// across the window's middle no longer shows what the screen showed before),
// leaves it shown for a moment, then asks it to close as a window manager's
// close button does and waits for it to end. Prints one line:
//   <ms to window mapped> <ms to window painted> <peak resident set in KiB> <exit code>
// Usage: window_watch [--hold MS] PROGRAM [ARGUMENTS...]
#include "tools/x11_close.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const char* message) {
    std::fprintf(stderr, "window_watch: %s\n", message);
    std::exit(1);
}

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
    int first = 1;
    int holdMs = 300;
    if (argc > 2 && std::strcmp(argv[1], "--hold") == 0) {
        holdMs = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) fail("usage: window_watch [--hold MS] PROGRAM [ARGUMENTS...]");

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

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) fail("cannot fork");
    if (pid == 0) {
        execvp(argv[first], argv + first);
        std::_Exit(127);
    }

    // Wait for the map, at most 30 s.
    Window window = None;
    Clock::time_point mapped{};
    while (window == None) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect &&
                belongsTo(display, event.xmap.window, pid)) {
                mapped = Clock::now();
                window = event.xmap.window;
                break;
            }
        }
        if (window != None) break;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) fail("the program ended before showing a window");
        if (Clock::now() - start > std::chrono::seconds(30)) {
            kill(pid, SIGKILL);
            fail("no window within 30 s");
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 5);
    }

    // Wait for the paint, polling each millisecond, at most 10 s.
    while (!painted(display, window, *before)) {
        if (Clock::now() - mapped > std::chrono::seconds(10)) {
            kill(pid, SIGKILL);
            fail("the window was not painted within 10 s");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const Clock::time_point shown = Clock::now();
    XDestroyImage(before);

    std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
    askToClose(display, window);

    int status = 0;
    rusage usage{};
    const Clock::time_point asked = Clock::now();
    while (wait4(pid, &status, WNOHANG, &usage) != pid) {
        if (Clock::now() - asked > std::chrono::seconds(10)) {
            kill(pid, SIGKILL);
            fail("the program did not close within 10 s");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    XCloseDisplay(display);

    const auto ms = [&](Clock::time_point t) {
        return std::chrono::duration<double, std::milli>(t - start).count();
    };
    std::printf("%.1f %.1f %ld %d\n", ms(mapped), ms(shown), usage.ru_maxrss,
                WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}
