#pragma once
// A real HTTP server on 127.0.0.1 at a free port, for tests that talk to the
// network code over real sockets. It serves on its own thread, answers each
// path as the test scripts it (status, body, a delay, or no answer at all)
// and records every request it receives, form fields in the order sent.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/core/loop.h"

namespace httplib {
class Server;
struct Response;
}

namespace kolu_test {

struct http_test_answer {
    int status = 200;
    std::string body;
    std::string content_type = "text/plain";
    // Wall time the server thread waits before answering.
    std::chrono::milliseconds delay{0};
    // Keep the request open until the server stops (a silent server).
    bool never = false;
    // Instead of body: this many bytes, written in pieces as long as the
    // client takes them, with their length announced or (chunked) not.
    std::size_t streamed_bytes = 0;
    bool announce_length = false;

    // A server that takes the request and never answers.
    static http_test_answer silent() {
        http_test_answer a;
        a.never = true;
        return a;
    }
};

struct http_test_received {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> form;  // decoded, in body order
    std::string body;                                      // raw
};

class http_test_server {
public:
    // tls serves https with a fresh self-signed certificate, which a
    // verifying client must refuse.
    enum class transport { plain, tls };

    // Starts serving; unscripted paths answer 404.
    explicit http_test_server(transport in_transport = transport::plain);
    ~http_test_server();
    http_test_server(const http_test_server&) = delete;
    http_test_server& operator=(const http_test_server&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" + in_path ("https://" for tls).
    std::string url(const std::string& in_path) const;

    // Scripts the answer for a path (replacing an earlier one).
    void answer(const std::string& in_path, http_test_answer in_answer);
    std::vector<http_test_received> received() const;
    std::size_t received_count() const;
    // Bytes of streamed bodies the clients have taken so far.
    std::size_t streamed_bytes_sent() const { return streamed_sent_; }

    // Releases held requests and stops; the port is closed afterwards.
    void stop();

    // Decodes an application/x-www-form-urlencoded body, keeping the order.
    static std::vector<std::pair<std::string, std::string>> decode_form(const std::string& in_body);

private:
    // Records a request and returns the answer for it, after any scripted wait.
    http_test_answer serve(const std::string& in_method, const std::string& in_path, const std::string& in_body);
    void stream(const http_test_answer& in_answer, httplib::Response& out_response);

    transport transport_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    // Requests kept by a silent answer, counted in held_answers too.
    std::size_t silent_ = 0;
    std::map<std::string, http_test_answer> answers_;
    std::vector<http_test_received> received_;
    std::atomic<std::size_t> streamed_sent_{0};
};

// How long a test waits on a real socket. An answer comes in milliseconds;
// the bound only ends a test that waits in vain, so it is generous enough
// for a loaded machine running sanitized tests side by side.
inline constexpr std::chrono::milliseconds SOCKET_WAIT = std::chrono::seconds(30);

// Runs loop turns (without moving a stepped clock) until in_done is true or
// in_bound of wall time has passed; true when in_done became true. For tests
// over real sockets, where the answer's arrival is outside the loop's clock.
bool pump_until(rt::loop& in_loop, const std::function<bool()>& in_done,
                std::chrono::milliseconds in_bound = SOCKET_WAIT);

}  // namespace kolu_test
