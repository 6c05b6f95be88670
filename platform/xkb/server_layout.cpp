/*
 * Keeps a copy of the X server's keymap and reads it only when a key is looked up. ForApplication
 * sets up the XKB extension and installs the object as a native event filter; the filter merely
 * sets stale_, and the next CapOn builds a new KeyboardLayout. A burst of keymap events thus costs
 * one read.
 */
#include "platform/xkb/server_layout.h"

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>

#include <QCoreApplication>
#include <QGuiApplication>

namespace xkb {
namespace {

constexpr std::uint8_t kNewKeyboardNotify = 0;
constexpr std::uint8_t kMapNotify = 1;

}  // namespace

std::unique_ptr<XKeyboardLayout> XKeyboardLayout::ForApplication()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return nullptr;
    std::uint8_t firstEvent = 0;
    // The server assigns the extension's event number at run time, so it is kept for the filter to
    // compare with.
    if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &firstEvent,
                                     nullptr))
        return nullptr;
    // The constructor is private, out of make_unique's reach.
    std::unique_ptr<XKeyboardLayout> layout(new XKeyboardLayout(connection, firstEvent));
    // The application does not own the filter: the returned pointer does, and its destructor must
    // take the filter out again.
    QCoreApplication::instance()->installNativeEventFilter(layout.get());
    return layout;
}

XKeyboardLayout::XKeyboardLayout(xcb_connection_t* connection, int xkbEvent)
    : connection_(connection), xkbEvent_(xkbEvent)
{
}

XKeyboardLayout::~XKeyboardLayout()
{
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

KeyCap XKeyboardLayout::CapOn(std::uint32_t keycode, std::uint32_t group)
{
    if (stale_) {
        // Cleared before the read, so a failure is not retried at every key: CapOn then answers
        // Unknown until the server reports another keymap.
        stale_ = false;
        layout_.reset();
        // The keymap comes from the server, so no include path for keymap files is needed.
        xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES);
        if (!context) return {};
        std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection_);
        xkb_keymap* keymap = device < 0 ? nullptr
                                        : xkb_x11_keymap_new_from_device(context, connection_, device,
                                                                         XKB_KEYMAP_COMPILE_NO_FLAGS);
        if (!keymap) {
            xkb_context_unref(context);
            return {};
        }
        layout_ = std::make_unique<KeyboardLayout>(context, keymap);
    }
    return layout_ ? layout_->CapOn(keycode, group) : KeyCap{};
}

bool XKeyboardLayout::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // Below, 0x7F drops the bit that marks an event sent by another client, and pad0 is where XKB
    // puts its own event kind. The result stays false so that Qt handles the event too.
    if (eventType != "xcb_generic_event_t") return false;
    auto* event = static_cast<const xcb_generic_event_t*>(message);
    // Qt already listens to the keyboard extension's events; a new keymap is read at the next key.
    if ((event->response_type & 0x7F) == xkbEvent_ &&
        (event->pad0 == kNewKeyboardNotify || event->pad0 == kMapNotify))
        stale_ = true;
    return false;
}

}  // namespace xkb
