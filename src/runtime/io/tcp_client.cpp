/*
 * Drives one TCP connection through libcurl's connect-only mode from a service registered with the
 * loop. connect() checks the address and starts the attempt; each poll() then goes as far as
 * state_ allows, finishing the connect, sending what send() queued and reading what arrived.
 * Callbacks go through post(), which tags them with generation_, so close() or a new connect()
 * drops those of the earlier connection. Errors and the peer's close use tear_down() instead,
 * which leaves the generation alone so that their own report still arrives.
 */
#include "runtime/io/tcp_client.h"

#include <curl/curl.h>

#include <array>
#include <mutex>

namespace rt {

namespace {

// The most one read takes; a longer arrival reaches the data callback in several pieces.
constexpr std::size_t RECEIVE_CHUNK = 64 * 1024;

// The host and port as a URL that libcurl only connects to (no request is
// ever sent). The URL parser refuses hosts that are not host names or
// addresses, so a host text cannot add a path, a user or other parts.
// Empty when refused.
std::string connect_url(const std::string& in_host, int in_port) {
    // The colons of a bare IPv6 address would be confused with the port's, so it gets brackets.
    // The colon test comes first, which keeps front() from being called on an empty host.
    bool bare_ipv6 = in_host.find(':') != std::string::npos && in_host.front() != '[';
    std::string host = bare_ipv6 ? "[" + in_host + "]" : in_host;
    std::string port = std::to_string(in_port);
    std::string text;
    CURLU* url = curl_url();
    char* full = nullptr;
    if (url && curl_url_set(url, CURLUPART_SCHEME, "http", 0) == CURLUE_OK &&
        curl_url_set(url, CURLUPART_HOST, host.c_str(), 0) == CURLUE_OK &&
        curl_url_set(url, CURLUPART_PORT, port.c_str(), 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_URL, &full, 0) == CURLUE_OK)
        text = full;
    // Both calls accept null, so a failure at any point above needs no branch of its own.
    curl_free(full);
    curl_url_cleanup(url);
    return text;
}

}  // namespace

tcp_client::tcp_client(rt::loop& in_loop) : loop_(in_loop) {
    static std::once_flag global_init;
    std::call_once(global_init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    service_ = loop_.add_service([this] { poll(); });
}

tcp_client::~tcp_client() {
    // The easy handle has to leave the multi handle before that one is cleaned up.
    close();
    if (multi_) curl_multi_cleanup(multi_);
}

void tcp_client::connect(const std::string& in_host, int in_port) {
    // Raises the generation before anything is posted, so the errors below belong to this call and
    // not to the connection it replaces.
    close();
    if (in_host.empty() || in_port < 1 || in_port > 65535) {
        post_error("no such address: " + in_host + ":" + std::to_string(in_port));
        return;
    }
    std::string url = connect_url(in_host, in_port);
    if (url.empty()) {
        post_error("not a host name or address: " + in_host);
        return;
    }
    if (!multi_) multi_ = curl_multi_init();
    easy_ = curl_easy_init();
    if (!multi_ || !easy_) {
        tear_down();
        post_error("libcurl could not make a connection");
        return;
    }
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    // libcurl stops once connected and leaves the socket to curl_easy_send and curl_easy_recv.
    curl_easy_setopt(easy_, CURLOPT_CONNECT_ONLY, 1L);
    // A plain socket never goes through an HTTP proxy from the environment.
    curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    // Keeps libcurl from using signals for its timeouts, which would act on the whole process.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) {
        tear_down();
        post_error("libcurl refused the connection");
        return;
    }
    state_ = state::connecting;
}

bool tcp_client::send(const bytes& in_data) {
    // Data is also taken while connecting; it waits in outgoing_ and is dropped if the connect
    // fails.
    if (state_ == state::closed) return false;
    outgoing_.insert(outgoing_.end(), in_data.begin(), in_data.end());
    return true;
}

bool tcp_client::send(std::string_view in_data) {
    return send(bytes(in_data.begin(), in_data.end()));
}

void tcp_client::close() {
    ++generation_;
    tear_down();
}

// multi_ is kept for the next connect; unsent data is discarded.
void tcp_client::tear_down() {
    if (easy_) {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        easy_ = nullptr;
    }
    outgoing_.clear();
    state_ = state::closed;
}

void tcp_client::poll() {
    // The state is read again before each step, since the step before may have connected or torn
    // down; one poll can connect, send and receive.
    if (state_ == state::connecting) finish_connect();
    if (state_ == state::connected) flush_sends();
    if (state_ == state::connected) receive();
}

void tcp_client::finish_connect() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE || message->easy_handle != easy_) continue;
        if (message->data.result != CURLE_OK) {
            // Read before tear_down, because message does not outlive the removal of its handle.
            std::string reason = curl_easy_strerror(message->data.result);
            tear_down();
            post_error("cannot connect: " + reason);
            return;
        }
        state_ = state::connected;
        post([this] {
            if (auto fn = connected_fn_) fn();
        });
        return;
    }
}

void tcp_client::flush_sends() {
    while (!outgoing_.empty()) {
        std::size_t sent = 0;
        CURLcode code = curl_easy_send(easy_, outgoing_.data(), outgoing_.size(), &sent);
        // The socket takes no more for now; the rest stays queued for the next poll.
        if (code == CURLE_AGAIN) return;
        if (code != CURLE_OK) {
            tear_down();
            post_error(std::string("send failed: ") + curl_easy_strerror(code));
            return;
        }
        // A send may take only a part: 100 bytes queued and 60 sent leave 40 for the next pass.
        outgoing_.erase(outgoing_.begin(), outgoing_.begin() + static_cast<std::ptrdiff_t>(sent));
    }
}

void tcp_client::receive() {
    std::array<std::uint8_t, RECEIVE_CHUNK> buffer;
    for (;;) {
        std::size_t received = 0;
        CURLcode code = curl_easy_recv(easy_, buffer.data(), buffer.size(), &received);
        if (code == CURLE_AGAIN) return;
        if (code != CURLE_OK) {
            tear_down();
            post_error(std::string("receive failed: ") + curl_easy_strerror(code));
            return;
        }
        // Success with no bytes means the peer has closed its side.
        if (received == 0) {
            tear_down();
            post([this] {
                if (auto fn = closed_fn_) fn();
            });
            return;
        }
        // The bytes are copied because the next pass reuses the buffer.
        post([this, data = bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(received))] {
            if (auto fn = data_fn_) fn(data);
        });
    }
}

void tcp_client::post(std::function<void()> in_fn) {
    // Callbacks are copied before they run: each may close or destroy the client.
    loop_.post([alive = alive_.watch(), this, generation = generation_, fn = std::move(in_fn)] {
        // alive is tested first, as generation_ cannot be read once the client is destroyed. A
        // callback posted at generation 3 is dropped if close() has since made it 4.
        if (!alive || generation != generation_) return;
        fn();
    });
}

void tcp_client::post_error(std::string in_reason) {
    post([this, reason = std::move(in_reason)] {
        if (auto fn = error_fn_) fn(reason);
    });
}

}  // namespace rt
