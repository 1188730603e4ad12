#pragma once
// A minimal TCP client on the loop: it connects, sends and receives bytes
// without ever blocking a turn, and reports what happened through callbacks
// in later turns. Nothing in the game opens a socket yet; the client is
// kept ready for the socket layer above it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/liveness.h"
#include "runtime/core/loop.h"

namespace rt {

class tcp_client {
public:
    using bytes = std::vector<std::uint8_t>;
    enum class state { closed, connecting, connected };

    explicit tcp_client(rt::loop& in_loop = rt::loop::current());
    // Closes silently.
    ~tcp_client();
    tcp_client(const tcp_client&) = delete;
    tcp_client& operator=(const tcp_client&) = delete;

    void on_connected(std::function<void()> in_fn) { connected_fn_ = std::move(in_fn); }
    // Received bytes, in order, as they arrive.
    void on_data(std::function<void(const bytes&)> in_fn) { data_fn_ = std::move(in_fn); }
    // The connection could not be made or broke; the client is closed.
    void on_error(std::function<void(const std::string&)> in_fn) { error_fn_ = std::move(in_fn); }
    // The peer closed the connection (after its last data); the client is closed.
    void on_closed(std::function<void()> in_fn) { closed_fn_ = std::move(in_fn); }

    // Opens a connection (a host name or an IP address); an open one is
    // closed first.
    void connect(const std::string& in_host, int in_port);
    // Queues bytes; they go out once connected. False while closed.
    bool send(const bytes& in_data);
    bool send(std::string_view in_data);
    // Closes at once; no callback runs afterwards.
    void close();

    state current_state() const { return state_; }

private:
    void poll();
    void finish_connect();
    void flush_sends();
    void receive();
    // Lets go of the connection without touching what was already posted.
    void tear_down();
    void post(std::function<void()> in_fn);
    void post_error(std::string in_reason);

    rt::loop& loop_;
    void* multi_ = nullptr;
    void* easy_ = nullptr;
    state state_ = state::closed;
    bytes outgoing_;
    std::function<void()> connected_fn_;
    std::function<void(const bytes&)> data_fn_;
    std::function<void(const std::string&)> error_fn_;
    std::function<void()> closed_fn_;
    // Bumped by connect and close: posted events of an older connection are dropped.
    std::uint64_t generation_ = 0;
    liveness alive_;
    hook_handle service_;
};

}  // namespace rt
