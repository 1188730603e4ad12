/*
 * Runs the GSession singleton over a real TCP connection on the loopback interface, with a small
 * blocking-free peer at the other end. Each test starts from a reset, stepped loop, and the
 * session only makes progress while that loop is pumped, so the tests wait on a condition instead
 * of sleeping. Connect, close and I/O error callbacks append to one list. Comparing the whole list
 * checks order and also catches a repeated or unexpected notification. Bytes the session sends are
 * read raw from the peer, and frames written by the peer come back through packet handlers.
 */
#include "logic/network/GSession.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/network/frame_bytes.h"
#include "runtime/core/loop.h"
#include "support/http_test_server.h"

namespace {

using logic::network::GSession;
using logic::network::Packet;
using logic::network::PacketHandlerEvent;
using chunk_list = std::vector<std::string>;

// A listening socket on 127.0.0.1 that takes one connection and then reads
// and writes plain bytes without blocking.
class loopback_server {
public:
    // The zeroed address leaves the port at 0, so the kernel picks a free one at bind; getsockname
    // then reads back which one it was.
    loopback_server() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        socklen_t size = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    ~loopback_server() {
        close_peer();
        ::close(listener_);
    }
    unsigned port() const { return port_; }

    // The connection is queued by the kernel once the client has connected.
    void accept_peer() { peer_ = ::accept(listener_, nullptr, nullptr); }
    // Resetting peer_ to -1 makes a second call harmless, which the destructor relies on after a
    // test has closed the peer itself.
    void close_peer() {
        if (peer_ >= 0) ::close(peer_);
        peer_ = -1;
    }
    void write(const kolu_test::frame_bytes_t& in_bytes) {
        // MSG_NOSIGNAL turns a write to a closed connection into a failed assertion instead of a
        // SIGPIPE that would end the test process.
        ASSERT_EQ(::send(peer_, in_bytes.data(), in_bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(in_bytes.size()));
    }
    // Everything that has arrived so far.
    const std::string& read() {
        // The loop ends on 0 (peer closed) as well as on -1 (nothing waiting). Bytes pile up in
        // received_, so each call returns the whole stream so far, not just the new part.
        char buffer[4096];
        ssize_t got;
        while ((got = ::recv(peer_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) received_.append(buffer, got);
        return received_;
    }

private:
    int listener_ = -1;
    int peer_ = -1;
    unsigned port_ = 0;
    std::string received_;
};

struct socket_link_test : ::testing::Test {
    // Members are initialised in this order, so the loop is reset before the session is fetched.
    rt::loop& loop = rt::loop::reset(rt::clock::mode::stepped);
    loopback_server server;
    GSession& session = GSession::getInstance();
    std::vector<std::string> notifications;

    socket_link_test() {
        session.addConnectHandler([this](const rt::event&) { notifications.push_back("connect"); });
        session.addCloseHandler([this](const rt::event&) { notifications.push_back("close"); });
        session.addIOErrorHandler([this](const rt::event&) { notifications.push_back("io error"); });
    }
    void connect() {
        session.connect("127.0.0.1", server.port());
        ASSERT_TRUE(kolu_test::pump_until(loop, [&] { return session.isConnected(); }));
        // Accepting only after the client reports its connection keeps this blocking call from
        // hanging the single thread that also pumps the loop.
        server.accept_peer();
    }
};

TEST_F(socket_link_test, a_connection_greets_the_server_and_carries_frames_both_ways) {
    Packet early("early");
    session.sendPacket(early);  // not connected yet: dropped without a word
    connect();
    EXPECT_EQ(notifications, (std::vector<std::string>{"connect"}));

    const std::string greeting = logic::network::Socket::SECURITY_CHECK;
    const Packet packet("hello", {"world"});
    session.sendPacket(packet);
    // The greeting comes first and the packet right behind it. The exact comparison below also
    // proves that the early packet was dropped and not held back for later.
    const std::string expected = greeting + std::string(packet.getData().begin(), packet.getData().end());
    // Waiting for at least the expected size lets surplus bytes reach the comparison, where they
    // show up, instead of running into a timeout.
    ASSERT_TRUE(kolu_test::pump_until(loop, [&] { return server.read().size() >= expected.size(); }));
    EXPECT_EQ(server.read(), expected);

    std::vector<chunk_list> received;
    auto on_a = session.addPacketHandler("a", [&](const PacketHandlerEvent& in_p) { received.push_back(in_p.chunks_()); });
    auto on_b = session.addPacketHandler("b", [&](const PacketHandlerEvent& in_p) { received.push_back(in_p.chunks_()); });
    server.write(kolu_test::joined({kolu_test::server_frame({"a", "1"}), kolu_test::server_frame({"b"})}));
    ASSERT_TRUE(kolu_test::pump_until(loop, [&] { return received.size() == 2; }));
    EXPECT_EQ(received, (std::vector<chunk_list>{{"a", "1"}, {"b"}}));

    const auto split = kolu_test::server_frame({"a", "split"});
    // The whole frame is 16 + (8 + 1) + (8 + 5) = 38 bytes; cutting at 10 leaves the text count,
    // bytes 8 to 11, half delivered.
    server.write({split.begin(), split.begin() + 10});
    for (int i = 0; i < 20; ++i) loop.run_turn();
    EXPECT_EQ(received.size(), 2u);
    server.write({split.begin() + 10, split.end()});
    ASSERT_TRUE(kolu_test::pump_until(loop, [&] { return received.size() == 3; }));
    EXPECT_EQ(received.back(), (chunk_list{"a", "split"}));
}

TEST_F(socket_link_test, the_server_closing_clears_the_flag_and_calls_the_close_handler) {
    connect();
    // Read what the client sent, or the kernel resets instead of closing.
    const std::size_t greeting = std::string(logic::network::Socket::SECURITY_CHECK).size();
    ASSERT_TRUE(kolu_test::pump_until(loop, [&] { return server.read().size() == greeting; }));
    server.close_peer();
    ASSERT_TRUE(kolu_test::pump_until(loop, [&] { return !session.isConnected(); }));
    EXPECT_EQ(notifications, (std::vector<std::string>{"connect", "close"}));
}

TEST_F(socket_link_test, a_refused_connection_is_an_io_error_and_nothing_reconnects) {
    unsigned closed_port = 0;
    {
        // The listener is closed at the end of this block, which leaves a port number that was
        // just valid but has nobody listening on it.
        const loopback_server gone;
        closed_port = gone.port();
    }
    session.connect("127.0.0.1", closed_port);
    ASSERT_TRUE(kolu_test::pump_until(loop, [&] { return !notifications.empty(); }));
    EXPECT_EQ(notifications, (std::vector<std::string>{"io error"}));
    EXPECT_FALSE(session.isConnected());
    for (int i = 0; i < 20; ++i) loop.run_turn();
    EXPECT_EQ(notifications.size(), 1u);
}

TEST_F(socket_link_test, closing_from_our_side_is_quiet) {
    connect();
    // The flag must drop within the call itself, as no loop turn runs before the check. The turns
    // afterwards give a late close notification the chance to appear.
    session.close();
    EXPECT_FALSE(session.isConnected());
    for (int i = 0; i < 20; ++i) loop.run_turn();
    EXPECT_EQ(notifications, (std::vector<std::string>{"connect"}));
}

}  // namespace
