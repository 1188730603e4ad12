#pragma once
// A game server on 127.0.0.1 that answers every request with one body,
// which the fuzz target sets before it sends: the fuzzed answer reaches the
// game over real HTTP, through the request queue's deciphering and split,
// as a real server's answer does.
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace kolu_fuzz {

class answer_server {
public:
    answer_server();
    ~answer_server();
    answer_server(const answer_server&) = delete;
    answer_server& operator=(const answer_server&) = delete;

    // "http://127.0.0.1:<port>", as a game-server setting.
    std::string address() const;
    void set_body(std::string in_body);
    // Requests answered so far.
    std::size_t served() const { return served_; }
    // The packet name of the last request ("login_req" for
    // ".../handler/login_req.php").
    std::string last_packet() const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::string body_;
    std::string last_packet_;
    std::atomic<std::size_t> served_{0};
};

}  // namespace kolu_fuzz
