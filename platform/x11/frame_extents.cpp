/*
 * Asks the window manager how wide the frame around a window is and reports later changes of it.
 * RequestFrameExtents() checks that a manager answers such requests, sends one and polls the
 * window's property until a deadline. WatchFrameExtents() leaves an event filter on the
 * application that reads the same property again whenever it changes. Without a native X11 window
 * the reads return nothing and no watch is made.
 */
#include "platform/x11/frame_extents.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "platform/x11/window_frame.h"
#include "platform/x11/xcb_window.h"

namespace x11 {
namespace {

struct Atoms {
    xcb_atom_t wmCheck = XCB_ATOM_NONE;
    xcb_atom_t supported = XCB_ATOM_NONE;
    xcb_atom_t request = XCB_ATOM_NONE;
    xcb_atom_t extents = XCB_ATOM_NONE;
};

// The atoms and the window's root, in one round trip.
struct Lookup {
    Atoms atoms;
    xcb_window_t root = XCB_WINDOW_NONE;
};

// Sends all five requests before waiting for any reply, which is what keeps it to one round trip.
// A request that fails leaves XCB_ATOM_NONE or XCB_WINDOW_NONE in its place.
Lookup LookUp(const xcb::NativeWindow& w)
{
    constexpr std::array<const char*, 4> names = {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED",
                                                  "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
    for (std::size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(w.connection, 0, std::uint16_t(std::strlen(names[i])), names[i]);
    auto tree = xcb_query_tree(w.connection, w.id);
    std::array<xcb_atom_t, names.size()> atoms{};
    // xcb allocates each reply with malloc and leaves it to the caller to free; freeing a null one
    // is harmless.
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* reply = xcb_intern_atom_reply(w.connection, cookies[i], nullptr);
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
    }
    // The indexes follow the order of the names above and the order of the members of Atoms, so
    // the three have to change together.
    Lookup found{{atoms[0], atoms[1], atoms[2], atoms[3]}, XCB_WINDOW_NONE};
    if (auto* reply = xcb_query_tree_reply(w.connection, tree, nullptr)) {
        found.root = reply->root;
        std::free(reply);
    }
    return found;
}

std::optional<xcb_window_t> WindowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property)
{
    auto items = xcb::Property32(c, window, property, XCB_ATOM_WINDOW);
    // The property must hold exactly one window; an absent one, or a list, counts as no answer.
    if (!items || items->size() != 1) return std::nullopt;
    return (*items)[0];
}

// A window manager runs (its check window names itself: a property left by one that has gone names a
// window that no longer does) and it answers frame requests.
bool TakesFrameRequests(xcb_connection_t* c, const Lookup& l)
{
    auto check = WindowProperty(c, l.root, l.atoms.wmCheck);
    // If the root names window 7, window 7 must carry the same property with the value 7.
    if (!check || WindowProperty(c, *check, l.atoms.wmCheck) != check) return false;
    auto supported = xcb::Property32(c, l.root, l.atoms.supported, XCB_ATOM_ATOM);
    return supported && std::ranges::find(*supported, l.atoms.request) != supported->end();
}

std::optional<QMargins> ReadExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents)
{
    auto items = xcb::Property32(c, window, extents, XCB_ATOM_CARDINAL);
    if (!items || items->size() != 4) return std::nullopt;
    const auto& e = *items;  // left, right, top, bottom
    // QMargins takes left, top, right, bottom, so the middle two are swapped: 4, 5, 24, 6 in the
    // property becomes QMargins(4, 24, 5, 6).
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
}

// The message concerns the window but is sent to the root, where the window manager receives it
// through the substructure masks.
void SendRequest(const xcb::NativeWindow& w, const Lookup& l)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = w.id;
    message.type = l.atoms.request;
    xcb_send_event(w.connection, 0, l.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // xcb only queues requests; the flush puts this one on its way to the server.
    xcb_flush(w.connection);
}

// Lives as the window's child; sees the events Qt reads, before Qt handles them.
class ExtentsWatch : public QObject, public QAbstractNativeEventFilter {
public:
    ExtentsWatch(QWidget& window, xcb_atom_t extents, std::function<void(const QMargins&)> changed)
        : QObject(&window), window_(window), extents_(extents), changed_(std::move(changed))
    {
        // The filter sits on the application, so it sees the events of all its windows and has to
        // pick out its own.
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~ExtentsWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client and is masked off to leave the event
        // type.
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
        auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        // The id is read at each event, so a native window that has been recreated is still
        // recognised. internalWinId() does not create one, as winId() could.
        if (notify->atom != extents_ || notify->window != xcb_window_t(window_.internalWinId())) return false;
        // Not from inside Qt's event dispatch: the answer may move and resize the window.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The property is read when the queued call runs, not when it was posted, so the
                // callback gets the current value. If it has been removed by then, nothing is
                // reported. With the watch as context, a call still queued when the window is
                // destroyed is dropped.
                if (auto frame = FrameExtents(window_)) changed_(*frame);
            },
            Qt::QueuedConnection);
        // False on every path lets Qt handle the event as usual.
        return false;
    }

private:
    QWidget& window_;
    xcb_atom_t extents_;
    std::function<void(const QMargins&)> changed_;
};

}  // namespace

// Blocks the calling thread for about the given wait at most and runs no Qt events meanwhile,
// since the answer is read straight from the server.
std::optional<QMargins> RequestFrameExtents(QWidget& window, std::chrono::milliseconds wait)
{
    xcb::NativeWindow w = xcb::NativeOf(window);
    if (!w) return std::nullopt;
    Lookup l = LookUp(w);
    if (l.root == XCB_WINDOW_NONE || !TakesFrameRequests(w.connection, l)) return std::nullopt;
    // The style hints go out before the request, so that the manager can answer for the frame they
    // ask for.
    if (auto style = FrameStyleOf(window)) xcb::WriteMotifHints(w, MotifHintsFor(*style));
    SendRequest(w, l);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // Read before the deadline is tested, so even a wait of 0 gets one attempt.
        if (auto frame = ReadExtents(w.connection, w.id, l.atoms.extents)) return frame;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::optional<QMargins> FrameExtents(QWidget& window)
{
    xcb::NativeWindow w = xcb::NativeOf(window);
    if (!w) return std::nullopt;
    return ReadExtents(w.connection, w.id, xcb::Atom(w.connection, "_NET_FRAME_EXTENTS"));
}

// Each call adds a watch of its own and replaces none, so a second call on the same window makes
// both callbacks run.
void WatchFrameExtents(QWidget& window, std::function<void(const QMargins&)> changed)
{
    xcb::NativeWindow w = xcb::NativeOf(window);
    if (!w) return;
    // Not leaked: the window is its QObject parent and deletes it, and its destructor takes the
    // filter out again.
    new ExtentsWatch(window, xcb::Atom(w.connection, "_NET_FRAME_EXTENTS"), std::move(changed));
}

}  // namespace x11
