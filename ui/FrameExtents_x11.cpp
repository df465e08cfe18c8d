/*
 * Learns a window's frame by asking the X11 window manager. AskFrameExtents gets the connection,
 * finds the window's root, checks that the manager lists the request as supported, sends it, then
 * polls the window's property until four values arrive or time runs out. The helpers wait for the
 * server's replies, so the calling thread blocks meanwhile. No connection, no support or no answer
 * in time gives an empty result.
 */
#include "ui/FrameExtents.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

namespace velkaro {

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb hands over replies allocated with malloc, so free releases them; a null reply stays null and
// tests false.
template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// The 0 is only_if_exists: an unknown name is created, so XCB_ATOM_NONE comes back when the
// request fails.
xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

ReplyPtr<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                            xcb_atom_t type, uint32_t length) {
    // The length counts 4-byte units: 4096 reads up to 16384 bytes, and 4 reads the four frame
    // sides.
    return Owned(xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, length),
                                        nullptr));
}

bool Supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
    const auto supported = Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (!supported || supported->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == feature) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The window manager answers _NET_REQUEST_FRAME_EXTENTS by setting
// _NET_FRAME_EXTENTS on the still unmapped window; the answer is awaited
// briefly, as a manager that is slower than that frames the window anyway.
std::optional<QMargins> AskFrameExtents(QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Qt's offscreen platform answers as X11 too, without a connection.
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return std::nullopt;
    }
    // winId creates the native window if there is none yet, so the request has a window to name.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto tree = Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr));
    if (!tree) {
        return std::nullopt;
    }
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || !Supports(connection, tree->root, request)) {
        return std::nullopt;
    }

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // Goes to the root with both substructure masks, since the window manager listens there for
    // such messages.
    xcb_send_event(connection, 0, tree->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 200ms;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto answer = Property(connection, id, extents, XCB_ATOM_CARDINAL, 4);
        // An unset property has format 0, so the loop goes on; 16 bytes are four 32-bit sides.
        if (answer && answer->format == 32 && xcb_get_property_value_length(answer.get()) == 16) {
            // Sides 4, 5, 30, 6 become QMargins(4, 30, 5, 6), as Qt wants left, top, right,
            // bottom.
            const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(answer.get()));
            // Left, right, top, bottom.
            return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                            static_cast<int>(sides[3]));
        }
        std::this_thread::sleep_for(2ms);
    }
    return std::nullopt;
}

}  // namespace velkaro
