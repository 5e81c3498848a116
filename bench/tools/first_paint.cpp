// SPDX-License-Identifier: GPL-3.0-or-later
// first_paint - starts a program and reports how long it took until a top-level window with the
// given title first received drawing on the X display:
//   first_paint TITLE TIMEOUT_MS PROGRAM [ARGS...]
// prints "<milliseconds> <pid>" and leaves the program running; exits 1 on a time-out. With
// FIRST_PAINT_VERBOSE set it also tells on stderr when each top-level window is mapped.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <set>
#include <string>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

std::string WindowTitle(xcb_connection_t* c, xcb_window_t window)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<size_t>(xcb_get_property_value_length(reply.get())));
}

double Since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool IsViewable(xcb_connection_t* c, xcb_window_t window)
{
    Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: first_paint TITLE TIMEOUT_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const std::string title = argv[1];
    const auto timeout = std::chrono::milliseconds(std::atoi(argv[2]));
    const bool verbose = std::getenv("FIRST_PAINT_VERBOSE") != nullptr; // also tell when windows map

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "first_paint: no X display\n");
        return 2;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "first_paint: the X server has no DAMAGE extension\n");
        return 2;
    }
    Reply<xcb_damage_query_version_reply_t> version(
        xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr), &std::free);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The program outlives this tool, so it must not hold on to the caller's output.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[3], argv + 3);
        _exit(127);
    }

    // Every new top-level window is watched for drawing from its creation on, so that no
    // paint is missed while its title is still being set.
    std::set<xcb_window_t> watched;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (Clock::now() - start < timeout) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (created->parent == root && watched.insert(created->window).second) {
                    xcb_damage_create(c, xcb_generate_id(c), created->window,
                                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                    xcb_flush(c);
                }
            } else if (type == XCB_MAP_NOTIFY && verbose) {
                const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
                std::fprintf(stderr, "first_paint: %.1f ms: window 0x%x \"%s\" mapped\n", Since(start),
                             mapped->window, WindowTitle(c, mapped->window).c_str());
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                if (IsViewable(c, drawn->drawable) && WindowTitle(c, drawn->drawable) == title) {
                    std::printf("%.1f %d\n", Since(start), static_cast<int>(pid));
                    std::free(event);
                    xcb_disconnect(c);
                    return 0;
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(c))
            break;
        poll(&fd, 1, 5);
    }
    std::fprintf(stderr, "first_paint: no window \"%s\" was drawn in time\n", title.c_str());
    std::printf("- %d\n", static_cast<int>(pid));
    xcb_disconnect(c);
    return 1;
}
