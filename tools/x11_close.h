// Asks an X11 window to close as a window manager's close button does: a
// WM_DELETE_WINDOW message, so a program ends the way a user ends it. Used by
// the smoke test's and the start-up measurement's helpers.
#pragma once

#include <X11/Xlib.h>

inline bool askToClose(Display* display, Window window) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &message);
    XFlush(display);
    return sent != 0;
}
