#pragma once
// The TCP connection of the socket link to the game server. It greets the
// server with its security-check text on connecting, writes frames only
// while connected, keeps what arrives for the frame reader, and tells its
// owner of every change as an event on itself: "connect", "socketData",
// "close" and "ioError" (the reason under "text").
#include <string>

#include "logic/network/Packet.h"
#include "logic/network/frame_input.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/io/tcp_client.h"

namespace logic::network {

class Socket : public rt::event_dispatcher {
public:
    static constexpr const char* EVENT_CONNECT = "connect";
    static constexpr const char* EVENT_SOCKET_DATA = "socketData";
    static constexpr const char* EVENT_CLOSE = "close";
    static constexpr const char* EVENT_IO_ERROR = "ioError";
    // What the server expects first on every new connection.
    static constexpr const char* SECURITY_CHECK = "<security-check-pass/>0";

    Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    void connect(const std::string& in_host, unsigned in_port);
    // Closes at once; no notification follows.
    void close();
    bool connected() const { return connected_; }

    // Writes the frame; nothing while not connected.
    void send(const Packet& in_packet);

    frame_input& input() { return input_; }

private:
    void on_connected();
    void on_data(const rt::tcp_client::bytes& in_bytes);
    void on_closed();
    void on_error(const std::string& in_reason);

    rt::tcp_client client_;
    frame_input input_;
    bool connected_ = false;
};

}  // namespace logic::network
