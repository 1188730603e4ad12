#pragma once
// The socket link to the game server: one persistent TCP connection that
// carries binary frames of texts, beside the HTTP request queue. Frames
// received are handed to the handlers registered for their packet name.
// The game keeps the link ready but never opens it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logic/network/DebugPacketHandlerEvent.h"
#include "logic/network/Packet.h"
#include "logic/network/PacketHandler.h"
#include "logic/network/PacketHandlerEvent.h"
#include "logic/network/Socket.h"
#include "runtime/events/event_dispatcher.h"

namespace logic::network {

class GSession {
public:
    using notification_fn = std::function<void(const rt::event& in_notification)>;
    using packet_fn = std::function<void(const PacketHandlerEvent& in_packet)>;
    using debug_packet_fn = std::function<void(const DebugPacketHandlerEvent& in_packet)>;

    static GSession& getInstance();

    GSession(const GSession&) = delete;
    GSession& operator=(const GSession&) = delete;

    // Nothing to prepare: the socket is made with the session.
    void initialize() {}
    // Drops the current socket and connects a new one.
    void connect(const std::string& in_host = "", unsigned in_port = 0);
    void close();
    bool isConnected() const { return is_connected_; }

    void sendPacket(const Packet& in_packet);

    // The handler runs for every received frame of that packet name while
    // the subscription lives.
    [[nodiscard]] rt::subscription addPacketHandler(const std::string& in_name, packet_fn in_handler);
    // Debug builds only: the handler sees every received frame first.
    [[nodiscard]] rt::subscription addDebugPacketHandler(debug_packet_fn in_handler);
    // Delivers texts to the packet handlers as if they had been received.
    void dispatchArtificialPacket(const std::vector<std::string>& in_chunks);

    // One handler of each kind; a new one replaces the previous one.
    void addConnectHandler(notification_fn in_handler) { connect_handler_ = std::move(in_handler); }
    void addCloseHandler(notification_fn in_handler) { close_handler_ = std::move(in_handler); }
    void addIOErrorHandler(notification_fn in_handler) { io_error_handler_ = std::move(in_handler); }

private:
    GSession();

    void make_socket();
    void on_notification(const rt::event& in_notification, bool in_connected, const char* in_trace,
                         const notification_fn& in_handler);
    void on_data();

    std::shared_ptr<Socket> socket_;
    std::vector<rt::subscription> socket_listeners_;
    PacketHandler packet_handler_;
    bool is_connected_ = false;
    notification_fn connect_handler_;
    notification_fn close_handler_;
    notification_fn io_error_handler_;
};

}  // namespace logic::network
