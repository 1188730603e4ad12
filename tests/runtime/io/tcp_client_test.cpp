/*
 * Runs the TCP client against real loopback sockets. The server side blocks on a thread of its
 * own, while the client lives on the test thread and moves forward as the loop is pumped. The
 * fixture turns the client's callbacks into a list of events and a buffer of bytes, and the tests
 * compare those after pumping until a condition holds. A server is declared before the client that
 * talks to it, so the client is destroyed first and the server's thread can end.
 */
#include "runtime/io/tcp_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "support/http_test_server.h"

namespace {

// A loopback server on its own thread that echoes what one client sends,
// or hangs up on it after the first bytes.
class echo_server {
public:
    explicit echo_server(bool in_hang_up_after_first = false) : hang_up_(in_hang_up_after_first) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, so the kernel picks a free one and parallel runs don't collide;
        // getsockname then reads back which one it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // The shutdown wakes a thread still blocked in accept, which then returns without a peer. A
    // thread blocked in read ends when its client closes, so a client that is still connected here
    // would keep the join waiting.
    ~echo_server() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    int port() const { return port_; }

private:
    void serve() {
        int peer = ::accept(listener_, nullptr, nullptr);
        if (peer < 0) return;
        char buffer[16384];
        for (;;) {
            ssize_t n = ::read(peer, buffer, sizeof buffer);
            if (n <= 0) break;
            // A write may take fewer bytes than it was given, so the rest is sent again from where
            // it stopped.
            for (ssize_t done = 0; done < n;) {
                ssize_t w = ::write(peer, buffer + done, static_cast<std::size_t>(n - done));
                if (w <= 0) break;
                done += w;
            }
            if (hang_up_) break;
        }
        ::close(peer);
    }

    bool hang_up_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

class tcp_client_test : public ::testing::Test {
protected:
    // Data goes to received_ and leaves no event, so the expected event lists hold however many
    // pieces the bytes arrive in.
    void record(rt::tcp_client& in_client) {
        in_client.on_connected([this] { events_.push_back("connected"); });
        in_client.on_data([this](const rt::tcp_client::bytes& in_data) {
            received_.insert(received_.end(), in_data.begin(), in_data.end());
        });
        in_client.on_error([this](const std::string& in_reason) { events_.push_back("error"); error_ = in_reason; });
        in_client.on_closed([this] { events_.push_back("closed"); });
    }
    std::string received_text() const { return std::string(received_.begin(), received_.end()); }

    rt::loop& loop_ = rt::loop::reset(rt::clock::mode::stepped);
    std::vector<std::string> events_;
    rt::tcp_client::bytes received_;
    std::string error_;
};

TEST_F(tcp_client_test, echoes_bytes_sent_before_and_after_connecting) {
    echo_server server;
    rt::tcp_client client(loop_);
    record(client);
    client.connect("127.0.0.1", server.port());
    EXPECT_EQ(client.current_state(), rt::tcp_client::state::connecting);
    // The connection isn't up yet, so this send has to be accepted now and delivered later.
    ASSERT_TRUE(client.send(std::string_view("hello ")));
    EXPECT_TRUE(events_.empty()) << "nothing is reported inside the call";

    ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return received_.size() == 6; }));
    EXPECT_EQ(events_, std::vector<std::string>{"connected"});
    EXPECT_EQ(client.current_state(), rt::tcp_client::state::connected);

    // More than the socket buffers hold at once, so sends go out in parts.
    rt::tcp_client::bytes big(3 * 1024 * 1024);
    // The value wraps at 256 and repeats every 256 bytes, so lost or swapped pieces tend to show
    // up in the comparison.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
    client.send(big);
    ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return received_.size() == 6 + big.size(); }));
    EXPECT_EQ(received_text().substr(0, 6), "hello ");
    // The wait above has proved that received_ holds 6 + 3145728 bytes, so this comparison can't
    // run past its end.
    EXPECT_TRUE(std::equal(big.begin(), big.end(), received_.begin() + 6));
}

TEST_F(tcp_client_test, the_peer_hanging_up_reports_closed_once_after_its_data) {
    echo_server server(true);
    rt::tcp_client client(loop_);
    record(client);
    client.connect("127.0.0.1", server.port());
    client.send(std::string_view("bye"));
    ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return events_.size() == 2; }));
    EXPECT_EQ(events_, (std::vector<std::string>{"connected", "closed"}));
    EXPECT_EQ(received_text(), "bye");
    EXPECT_EQ(client.current_state(), rt::tcp_client::state::closed);
    EXPECT_FALSE(client.send(std::string_view("late")));
}

TEST_F(tcp_client_test, connecting_nowhere_reports_an_error) {
    int closed_port = 0;
    {
        // This server lives just long enough to be given a port; once it is gone, a connection to
        // that port is refused.
        echo_server gone;
        closed_port = gone.port();
    }
    struct bad_case {
        std::string host;
        int port;
    };
    // A refused port, port zero, a name under the reserved .invalid domain that can't resolve, and
    // a host with a path in it.
    for (const auto& c : {bad_case{"127.0.0.1", closed_port}, bad_case{"127.0.0.1", 0},
                          bad_case{"kolu-test.invalid", 80}, bad_case{"127.0.0.1/path", 80}}) {
        events_.clear();
        rt::tcp_client client(loop_);
        record(client);
        client.connect(c.host, c.port);
        // Even an address that is bad from the start is reported from a later loop turn, not from
        // inside connect.
        EXPECT_TRUE(events_.empty());
        ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return !events_.empty(); })) << c.host;
        EXPECT_EQ(events_, std::vector<std::string>{"error"}) << c.host;
        EXPECT_FALSE(error_.empty());
        EXPECT_EQ(client.current_state(), rt::tcp_client::state::closed);
    }
}

TEST_F(tcp_client_test, close_and_destruction_are_silent) {
    echo_server server;
    auto destroyed = std::make_unique<rt::tcp_client>(loop_);
    record(*destroyed);
    destroyed->connect("127.0.0.1", server.port());
    // The client goes away before the loop has run a turn, with its connection still being made.
    destroyed.reset();

    echo_server other;
    rt::tcp_client client(loop_);
    record(client);
    client.connect("127.0.0.1", other.port());
    client.send(std::string_view("ping"));
    ASSERT_TRUE(kolu_test::pump_until(loop_, [&] { return received_.size() == 4; }));
    // Dropping the earlier "connected" means that whatever is in the list at the end came after
    // the close.
    events_.clear();
    client.send(std::string_view("unheard"));
    client.close();
    EXPECT_EQ(client.current_state(), rt::tcp_client::state::closed);
    // These turns give a late echo or a hang-up the chance to reach a callback, which would show
    // below.
    for (int i = 0; i < 50; ++i) loop_.run_turn();
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(received_text(), "ping");
}

}  // namespace
