// Test tool for the real window on an X server, independent of the caller's
// locale (titles are compared as UTF-8 bytes, never through a regex or a
// multibyte conversion):
//   x11_window wait PID [SECONDS]
//     waits until a process shows a top-level window and prints its id and
//     its title ("<id> <title>"); fails as soon as the process ends, or after
//     SECONDS (default 20) with every top-level window seen and its owner;
//   x11_window wm [SECONDS]
//     waits until a window manager announces itself on the root window
//     (_NET_SUPPORTING_WM_CHECK), at most SECONDS (default 10);
//   x11_window frame ID
//     prints where the window stands with its window manager's frame (the
//     outermost window holding it below the root), the window's own size and
//     the screen's: "<x> <y> <width> <height> <own width> <own height>
//     <screen width> <screen height>";
//   x11_window popup PID [SECONDS]
//     waits until a process shows a pop-up (a menu: a window the window
//     manager leaves alone) and prints where it stands: "<x> <y> <width>
//     <height>"; fails after SECONDS (default 5);
//   x11_window keys ID KEY...
//     types keys into a window, each named as an X keysym ("Tab", "Return",
//     "1", "period");
//   x11_window pointer ID X Y
//     moves the mouse pointer to X,Y in a window, as a user's hand would
//     (the window gets the motion: hovering, tooltips);
//   x11_window pixels ID
//     prints a checksum of what the window shows, to tell whether its
//     picture has changed (the window must be on the screen, unobscured);
//   x11_window close ID
//     asks a window to close as a window manager's close button does.
#include "x11_close.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Shown {
    Window id;
    long pid;  // -1 when the window names no process
    std::string title;
};

std::optional<std::string> property(Display* display, Window window, const char* name, Atom type) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type,
                           &actual, &format, &count, &after, &data) != Success ||
        data == nullptr) {
        return std::nullopt;
    }
    std::string value;
    if (actual == type && format == 8) value.assign(reinterpret_cast<const char*>(data), count);
    if (actual == type && format == 32 && count == 1) {
        long number = 0;
        std::memcpy(&number, data, sizeof number);
        value = std::to_string(number);
    }
    XFree(data);
    return value;
}

// The viewable windows that carry a title or a process id, searched two
// levels below the root: a window manager puts each client in a frame.
void collect(Display* display, Window parent, int depth, std::vector<Shown>& shown) {
    Window root = None, up = None, * children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, parent, &root, &up, &children, &count) == 0) return;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) == 0 ||
            attributes.map_state != IsViewable) {
            continue;
        }
        const auto pid = property(display, children[i], "_NET_WM_PID", XA_CARDINAL);
        auto title = property(display, children[i], "_NET_WM_NAME",
                              XInternAtom(display, "UTF8_STRING", False));
        if (!title) title = property(display, children[i], "WM_NAME", XA_STRING);
        if (pid || title) {
            shown.push_back({children[i], pid ? std::stol(*pid) : -1, title.value_or("")});
        } else if (depth < 2) {
            collect(display, children[i], depth + 1, shown);
        }
    }
    if (children != nullptr) XFree(children);
}

int waitForWindow(Display* display, pid_t pid, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::vector<Shown> shown;
    while (std::chrono::steady_clock::now() < deadline) {
        if (kill(pid, 0) != 0) {
            std::fprintf(stderr, "x11_window: process %d ended before showing a window\n", pid);
            return 1;
        }
        shown.clear();
        collect(display, DefaultRootWindow(display), 0, shown);
        for (const Shown& window : shown) {
            if (window.pid == pid) {
                std::printf("%lu %s\n", window.id, window.title.c_str());
                return 0;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::fprintf(stderr, "x11_window: process %d showed no window within %d s; windows shown:\n",
                 pid, seconds);
    for (const Shown& window : shown) {
        std::fprintf(stderr, "  %#lx of process %ld titled \"%s\"\n", window.id, window.pid,
                     window.title.c_str());
    }
    if (shown.empty()) std::fputs("  none\n", stderr);
    return 1;
}

int waitForWindowManager(Display* display, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (property(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW)) {
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::fprintf(stderr, "x11_window: no window manager within %d s\n", seconds);
    return 1;
}

int printFrame(Display* display, Window window) {
    Window outer = window;
    for (;;) {
        Window root = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, outer, &root, &parent, &children, &count) == 0) return 1;
        if (children != nullptr) XFree(children);
        if (parent == root || parent == None) break;
        outer = parent;
    }
    XWindowAttributes frame{}, own{}, screen{};
    if (XGetWindowAttributes(display, outer, &frame) == 0 ||
        XGetWindowAttributes(display, window, &own) == 0 ||
        XGetWindowAttributes(display, DefaultRootWindow(display), &screen) == 0) {
        return 1;
    }
    const int border = 2 * frame.border_width;
    std::printf("%d %d %d %d %d %d %d %d\n", frame.x, frame.y, frame.width + border,
                frame.height + border, own.width, own.height, screen.width, screen.height);
    return 0;
}

int waitForPopup(Display* display, pid_t pid, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        std::vector<Shown> shown;
        collect(display, DefaultRootWindow(display), 0, shown);
        for (const Shown& window : shown) {
            XWindowAttributes a{};
            if (window.pid == pid && XGetWindowAttributes(display, window.id, &a) != 0 &&
                a.override_redirect) {
                std::printf("%d %d %d %d\n", a.x, a.y, a.width + 2 * a.border_width,
                            a.height + 2 * a.border_width);
                return 0;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::fprintf(stderr, "x11_window: process %d showed no pop-up within %d s\n", pid, seconds);
    return 1;
}

int typeKeys(Display* display, Window window, char** names, int count) {
    for (int i = 0; i < count; ++i) {
        const KeySym symbol = XStringToKeysym(names[i]);
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
        if (code == 0) {
            std::fprintf(stderr, "x11_window: no key %s\n", names[i]);
            return 1;
        }
        for (const int type : {KeyPress, KeyRelease}) {
            XEvent event{};
            event.xkey.type = type;
            event.xkey.display = display;
            event.xkey.window = window;
            event.xkey.root = DefaultRootWindow(display);
            event.xkey.time = CurrentTime;
            event.xkey.same_screen = True;
            event.xkey.keycode = code;
            XSendEvent(display, window, True,
                       type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
        }
        XSync(display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}

int movePointer(Display* display, Window window, int x, int y) {
    XWarpPointer(display, None, window, 0, 0, 0, 0, x, y);
    XSync(display, False);
    return 0;
}

int printPixels(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) return 1;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return 1;
    // FNV-1a over the pixel values, row by row.
    unsigned long long hash = 14695981039346656037ull;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            hash = (hash ^ XGetPixel(image, x, y)) * 1099511628211ull;
        }
    }
    XDestroyImage(image);
    std::printf("%016llx\n", hash);
    return 0;
}

// Windows come and go while they are looked at (a pop-up closes, a tooltip
// is made anew): a request about one that is gone fails, and is skipped,
// instead of ending the tool as Xlib's default handler would.
int ignoreVanishedWindow(Display*, XErrorEvent* error) {
    if (error->error_code != BadWindow && error->error_code != BadDrawable &&
        error->error_code != BadMatch) {
        std::fprintf(stderr, "x11_window: X error %d\n", error->error_code);
    }
    return 0;
}

int usage() {
    std::fputs("usage: x11_window wait PID [SECONDS] | x11_window wm [SECONDS] |\n"
               "       x11_window frame ID | x11_window popup PID [SECONDS] |\n"
               "       x11_window keys ID KEY... | x11_window pointer ID X Y |\n"
               "       x11_window pixels ID |\n"
               "       x11_window close ID\n",
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("x11_window: cannot open the display\n", stderr);
        return 1;
    }
    XSetErrorHandler(ignoreVanishedWindow);
    int status = 0;
    if (command == "wait" && argc >= 3 && argc <= 4) {
        status = waitForWindow(display, static_cast<pid_t>(std::atol(argv[2])),
                               argc == 4 ? std::atoi(argv[3]) : 20);
    } else if (command == "wm" && argc <= 3) {
        status = waitForWindowManager(display, argc == 3 ? std::atoi(argv[2]) : 10);
    } else if (command == "frame" && argc == 3) {
        status = printFrame(display, std::strtoul(argv[2], nullptr, 0));
    } else if (command == "popup" && argc >= 3 && argc <= 4) {
        status = waitForPopup(display, static_cast<pid_t>(std::atol(argv[2])),
                              argc == 4 ? std::atoi(argv[3]) : 5);
    } else if (command == "keys" && argc >= 4) {
        status = typeKeys(display, std::strtoul(argv[2], nullptr, 0), argv + 3, argc - 3);
    } else if (command == "pointer" && argc == 5) {
        status = movePointer(display, std::strtoul(argv[2], nullptr, 0), std::atoi(argv[3]),
                             std::atoi(argv[4]));
    } else if (command == "pixels" && argc == 3) {
        status = printPixels(display, std::strtoul(argv[2], nullptr, 0));
    } else if (command == "close" && argc == 3) {
        status = askToClose(display, std::strtoul(argv[2], nullptr, 0)) ? 0 : 1;
    } else {
        status = usage();
    }
    XCloseDisplay(display);  // flushes a close request
    return status;
}
