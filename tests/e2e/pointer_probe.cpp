// SPDX-License-Identifier: GPL-3.0-or-later
// pointer_probe - a small X client for the end-to-end tests, standing for "another program":
//   pointer_probe grab          tries to grab the pointer as any program may; prints "free" (and
//                               lets it go at once) or "grabbed by another client"; exit 0 / 1
//   pointer_probe window FILE   shows a window titled "Pointer Probe" and appends "press N" to
//                               FILE for every button N pressed in it, until it is killed
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>

namespace {
int Grab(Display* display)
{
    const unsigned events = ButtonPressMask | PointerMotionMask;
    const int status = XGrabPointer(display, DefaultRootWindow(display), False, events, GrabModeAsync,
                                    GrabModeAsync, None, None, CurrentTime);
    if (status == GrabSuccess) {
        XUngrabPointer(display, CurrentTime);
        XSync(display, False);
        std::puts("free");
        return 0;
    }
    if (status == AlreadyGrabbed) {
        std::puts("grabbed by another client");
        return 1;
    }
    std::printf("grab refused (status %d)\n", status);
    return 2;
}

int ShowWindow(Display* display, const char* file)
{
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 200, 120, 0,
                                              BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "Pointer Probe");
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.width = 200;
    hints.height = 120;
    XSetWMNormalHints(display, window, &hints);
    XSelectInput(display, window, ButtonPressMask | ExposureMask);
    XMapWindow(display, window);
    XFlush(display);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != ButtonPress)
            continue;
        if (FILE* out = std::fopen(file, "a")) {
            std::fprintf(out, "press %u\n", event.xbutton.button);
            std::fclose(out);
        }
    }
}
} // namespace

int main(int argc, char** argv)
{
    const bool grab = argc == 2 && std::strcmp(argv[1], "grab") == 0;
    const bool window = argc == 3 && std::strcmp(argv[1], "window") == 0;
    if (!grab && !window) {
        std::fprintf(stderr, "usage: pointer_probe grab | pointer_probe window FILE\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "pointer_probe: cannot open the display\n");
        return 2;
    }
    const int result = grab ? Grab(display) : ShowWindow(display, argv[2]);
    XCloseDisplay(display);
    return result;
}
