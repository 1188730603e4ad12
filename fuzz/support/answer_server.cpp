#include "support/answer_server.h"

#include <httplib.h>

#include <chrono>

namespace kolu_fuzz {

answer_server::answer_server() : server_(std::make_unique<httplib::Server>()) {
    auto answer = [this](const httplib::Request& in_request, httplib::Response& out_response) {
        std::string body;
        {
            std::lock_guard lock(mutex_);
            body = body_;
            const std::string& path = in_request.path;
            const std::size_t name_at = path.rfind('/') + 1;
            last_packet_ = path.substr(name_at, path.size() - name_at - (path.ends_with(".php") ? 4 : 0));
        }
        out_response.set_content(body, "text/plain");
        ++served_;
    };
    server_->Get(".*", answer);
    server_->Post(".*", answer);
    // One request per connection: closing sends the body at once, where a
    // kept connection holds it back behind the header until the client's
    // delayed acknowledgement (tens of milliseconds a request).
    server_->set_keep_alive_max_count(1);
    // Long enough for a request that is slow to come on a loaded machine.
    server_->set_keep_alive_timeout(5);
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() before the accept loop runs would leave the thread waiting for ever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

answer_server::~answer_server() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string answer_server::address() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::string answer_server::last_packet() const {
    std::lock_guard lock(mutex_);
    return last_packet_;
}

void answer_server::set_body(std::string in_body) {
    std::lock_guard lock(mutex_);
    body_ = std::move(in_body);
}

}  // namespace kolu_fuzz
