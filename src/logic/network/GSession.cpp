/*
 * Joins one socket to one packet handler. connect() builds a fresh socket through make_socket(),
 * whose listeners turn connect, close and error notices into is_connected_, a trace line and a
 * call of the matching stored handler, and pass arriving data to on_data(). From there the packet
 * handler reads the frames and calls the subscriptions made through addPacketHandler() and
 * addDebugPacketHandler(), which outlive a reconnect because the packet handler itself is kept.
 */
#include "logic/network/GSession.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "conf.h"
#include "logic/log/log.h"
#include "runtime/core/loop.h"

namespace logic::network {

namespace {
constexpr const char* TAG = "GSession";

void trace(const std::string& in_text) { logic::log::log::getInstance().print_trace(TAG, in_text); }
}  // namespace

GSession& GSession::getInstance() {
    return common_lib::owner::application().get<GSession>([] { return std::unique_ptr<GSession>(new GSession()); });
}

GSession::GSession() { make_socket(); }

void GSession::make_socket() {
    // Cleared before the old socket is moved away, so none of its later notices can change
    // is_connected_ for the new link.
    socket_listeners_.clear();
    if (socket_) {
        // The old socket may be the one whose notification is running now,
        // so it is let go in a later turn; it is no longer heard.
        rt::loop::current().post([old = std::move(socket_)] {});
    }
    socket_ = std::make_shared<Socket>();
    // A half-read frame's length belongs to the old stream; kept, it would make the new stream's
    // first bytes count as a body.
    packet_handler_.reset();
    socket_listeners_.push_back(socket_->add_listener(Socket::EVENT_CONNECT, [this](rt::event& in_event) {
        on_notification(in_event, true, "*connected to Game Server", connect_handler_);
    }));
    socket_listeners_.push_back(socket_->add_listener(Socket::EVENT_CLOSE, [this](rt::event& in_event) {
        on_notification(in_event, false, "*disconnected from Game Server", close_handler_);
    }));
    socket_listeners_.push_back(socket_->add_listener(Socket::EVENT_IO_ERROR, [this](rt::event& in_event) {
        on_notification(in_event, false, "*fail to connect to Game Server(io)", io_error_handler_);
    }));
    socket_listeners_.push_back(
        socket_->add_listener(Socket::EVENT_SOCKET_DATA, [this](rt::event&) { on_data(); }));
}

void GSession::connect(const std::string& in_host, unsigned in_port) {
    // Runs on the first connect too, dropping the unused socket made by the constructor.
    make_socket();
    socket_->connect(in_host, in_port);
}

void GSession::close() {
    socket_->close();
    // Set here as well, so isConnected() is false on return without relying on a close notice.
    is_connected_ = false;
}

void GSession::sendPacket(const Packet& in_packet) {
    if (conf::is_debug()) {
        std::string text = "[S] ";
        for (const std::string& item : in_packet.texts()) text += item + ", ";
        trace(text);
    }
    socket_->send(in_packet);
}

rt::subscription GSession::addPacketHandler(const std::string& in_name, packet_fn in_handler) {
    return packet_handler_.add_listener(in_name, [handler = std::move(in_handler)](rt::event& in_event) {
        handler(PacketHandlerEvent::of(in_event));
    });
}

rt::subscription GSession::addDebugPacketHandler(debug_packet_fn in_handler) {
    return packet_handler_.add_listener(DebugPacketHandlerEvent::DEBUG_PACKET,
                                        [handler = std::move(in_handler)](rt::event& in_event) {
                                            handler(DebugPacketHandlerEvent::of(in_event));
                                        });
}

void GSession::dispatchArtificialPacket(const std::vector<std::string>& in_chunks) {
    packet_handler_.dispatchArtificialPacket(in_chunks);
}

void GSession::on_notification(const rt::event& in_notification, bool in_connected, const char* in_trace,
                               const notification_fn& in_handler) {
    is_connected_ = in_connected;
    trace(in_trace);
    // A copy, since the handler may replace itself.
    if (const notification_fn handler = in_handler) handler(in_notification);
}

void GSession::on_data() {
    // Held for the read: a packet handler may reconnect, which replaces socket_.
    const std::shared_ptr<Socket> socket = socket_;
    // Reading stops between frames once a handler has reconnected or closed: the comparison fails
    // when socket_ was replaced, and connected() covers a close of the same socket.
    packet_handler_.Handle(socket->input(), [this, &socket] { return socket_ == socket && socket->connected(); });
}

}  // namespace logic::network
