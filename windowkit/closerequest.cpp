/*
 * On X, a native event filter watches for WM_DELETE_WINDOW client messages aimed at one window. It
 * calls the callback only while another modal window is active, so Qt still handles unblocked
 * closes through the window's own close event. The filter is a QObject child of the window, so it
 * is deleted along with the window. Its destructor unregisters it from the application.
 */
#include "closerequest.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace quarnix {

namespace {

xcb_atom_t internatom(xcb_connection_t* x, const char* name) {
    // Waits for the server's reply. The reply is freed here, and a null reply yields
    // XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

class closefilter final : public QObject, public QAbstractNativeEventFilter {
  public:
    closefilter(QWidget* window, xcb_connection_t* x, std::function<void()> onclose)
        : QObject(window), window_(window), protocols_(internatom(x, "WM_PROTOCOLS")),
          deletewindow_(internatom(x, "WM_DELETE_WINDOW")), onclose_(std::move(onclose)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~closefilter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The high bit marks an event sent by another client, as a window manager's close request
        // is, so it is masked off before comparing the type.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
            return false;
        }
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        // A format of 32 means the data is 32-bit words, and the first word names the protocol the
        // message is for.
        if (client->type != protocols_ || client->format != 32 ||
            client->data.data32[0] != deletewindow_ || window_.isNull() ||
            client->window != window_->winId()) {
            return false;
        }
        // Unblocked, the window hears it as any close, through its own close event.
        const QWindow* handle = window_->windowHandle();
        if (handle != nullptr && QGuiApplication::modalWindow() != nullptr &&
            QGuiApplication::modalWindow() != handle) {
            onclose_();
        }
        // Always returns false, so Qt still receives and handles the message.
        return false;
    }

  private:
    QPointer<QWidget> window_;
    xcb_atom_t protocols_;
    xcb_atom_t deletewindow_;
    std::function<void()> onclose_;
};

} // namespace

void hearclosewhenblocked(QWidget* window, std::function<void()> onclose) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return; // not on X
    }
    new closefilter(window, x11->connection(), std::move(onclose));
}

} // namespace quarnix
