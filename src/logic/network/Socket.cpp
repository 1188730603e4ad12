/*
 * Turns the callbacks of one TCP client into events, with connected_ as the shared state that
 * decides whether packets are written. Received bytes are stored before their event goes out, so a
 * listener can read them from input() inside its handler. Handlers update the flag before
 * dispatching, so listeners see the new state.
 */
#include "logic/network/Socket.h"

#include "logic/log/log.h"

namespace logic::network {

namespace {
constexpr const char* TAG = "Socket";

void trace(const std::string& in_text) { logic::log::log::getInstance().print_trace(TAG, in_text); }
}  // namespace

Socket::Socket() {
    // The client is a member, so its callbacks never outlive this socket.
    client_.on_connected([this] { on_connected(); });
    client_.on_data([this](const rt::tcp_client::bytes& in_bytes) { on_data(in_bytes); });
    client_.on_closed([this] { on_closed(); });
    client_.on_error([this](const std::string& in_reason) { on_error(in_reason); });
}

void Socket::connect(const std::string& in_host, unsigned in_port) {
    connected_ = false;
    // Drops unread bytes of the previous connection; half a frame left here would be read as the
    // start of the new stream.
    input_ = frame_input();
    client_.connect(in_host, static_cast<int>(in_port));
}

void Socket::close() {
    connected_ = false;
    client_.close();
}

void Socket::send(const Packet& in_packet) {
    if (!connected_) return;
    // A failed write leaves connected_ as it is, and the caller gets no result.
    if (!client_.send(in_packet.getData())) trace("ioError while writing a frame: the frame is lost");
}

void Socket::on_connected() {
    connected_ = true;
    // Goes out before the event, because a listener may send packets from its connect handler.
    client_.send(std::string_view(SECURITY_CHECK));
    trace(std::string("connectHandler: ") + EVENT_CONNECT);
    dispatch_event(EVENT_CONNECT);
}

void Socket::on_data(const rt::tcp_client::bytes& in_bytes) {
    input_.append(in_bytes);
    dispatch_event(EVENT_SOCKET_DATA);
}

void Socket::on_closed() {
    // Only an established connection is traced, but the event goes out either way.
    if (connected_) trace(std::string("closeHandler: ") + EVENT_CLOSE);
    connected_ = false;
    dispatch_event(EVENT_CLOSE);
}

void Socket::on_error(const std::string& in_reason) {
    if (connected_) trace("ioErrorHandler: " + in_reason);
    connected_ = false;
    rt::payload notification;
    notification.set("text", in_reason);
    dispatch_event(EVENT_IO_ERROR, std::move(notification));
}

}  // namespace logic::network
