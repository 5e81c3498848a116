// SPDX-License-Identifier: GPL-3.0-or-later
// window_finder.cpp - EWMH over xcb: _NET_CLIENT_LIST, _NET_WM_NAME and _NET_ACTIVE_WINDOW.
#include "platform/window_finder.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Searches the X server's windows for a title holding a text, then maps, raises and activates the
// first match. ActivateWindowWithTitleContaining takes its window ids from ClientWindows and their
// names from Title; both read through Property. The connection is Qt's own and must not be closed
// here, while the replies belong to this code and are released with free().
xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

QByteArray Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type)
{
    // The length counts 32-bit units: at most 16384 bytes are read, or 4096 window ids. A property
    // stored under another type arrives without data, so the result is empty, just as for a
    // missing one.
    const auto cookie = xcb_get_property(c, 0, w, property, type, 0, 4096);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    QByteArray value;
    if (reply && reply->type != XCB_ATOM_NONE) {
        const int length = xcb_get_property_value_length(reply);
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), length);
    }
    std::free(reply);
    return value;
}

std::vector<xcb_window_t> ClientWindows(xcb_connection_t* c, xcb_window_t root)
{
    std::vector<xcb_window_t> windows;
    const QByteArray list = Property(c, root, Atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    if (!list.isEmpty()) {
        const auto* ids = reinterpret_cast<const xcb_window_t*>(list.constData());
        // Twelve bytes make three ids, as an id takes four.
        windows.assign(ids, ids + list.size() / sizeof(xcb_window_t));
        return windows;
    }
    // No window manager: the root's children are the top-level windows.
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        // The children lie inside the reply, so they are copied before it is freed.
        windows.assign(children, children + xcb_query_tree_children_length(tree));
        std::free(tree);
    }
    return windows;
}

QString Title(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netWmName, xcb_atom_t utf8)
{
    // The UTF-8 name is preferred; the older WM_NAME is read only when it is missing or empty.
    const QByteArray name = Property(c, w, netWmName, utf8);
    if (!name.isEmpty())
        return QString::fromUtf8(name);
    return QString::fromLocal8Bit(Property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
}

} // namespace

bool ActivateWindowWithTitleContaining(const QString& text)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t* c = x11->connection();
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return false;
    const xcb_atom_t netWmName = Atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    for (const xcb_window_t w : ClientWindows(c, screen->root)) {
        // Case counts: "Chime" does not match "chime". An empty text is contained in every title,
        // so the first window is taken.
        if (!Title(c, w, netWmName, utf8).contains(text, Qt::CaseSensitive))
            continue;
        // Mapping brings a minimized window back; on one already mapped it changes nothing.
        xcb_map_window(c, w);
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(c, w, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = w;
        event.type = Atom(c, "_NET_ACTIVE_WINDOW");
        event.data.data32[0] = 2; // from a pager-like tool: honoured without user-time checks
        event.data.data32[1] = XCB_CURRENT_TIME;
        // The message goes to the root window, where the window manager listens with these masks;
        // event.window names the one to activate.
        xcb_send_event(c, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        // Without a window manager nobody acts on the message, so the focus is also set directly.
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, w, XCB_CURRENT_TIME);
        // xcb buffers requests; without the flush they could stay unsent after the return.
        xcb_flush(c);
        return true;
    }
    return false;
}
