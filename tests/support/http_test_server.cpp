/*
 * Runs an httplib server on its own thread and answers from a table the test fills in. Each
 * request passes through the handler to serve(), which records it, looks up its path and may wait;
 * the handler then sends a body or hands over to stream(). The test's thread and the server's
 * workers share the table, the record and the stop flag under mutex_, and released_ wakes the
 * waiting workers when stop() sets the flag.
 */
#include "support/http_test_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <utility>

#include "support/hang_up.h"
#include "support/held_answers.h"

namespace kolu_test {

namespace {

int hex_value(char in_c) {
    if (in_c >= '0' && in_c <= '9') return in_c - '0';
    if (in_c >= 'a' && in_c <= 'f') return in_c - 'a' + 10;
    if (in_c >= 'A' && in_c <= 'F') return in_c - 'A' + 10;
    return -1;
}

// Decodes form text: "+" becomes a space and "%41" becomes 4 * 16 + 1 = 65, the letter A. A "%"
// without two hex digits after it is copied as it stands, so "100%" comes through unchanged.
std::string percent_decode(const std::string& in_text) {
    std::string out;
    for (std::size_t i = 0; i < in_text.size(); ++i) {
        char c = in_text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < in_text.size() && hex_value(in_text[i + 1]) >= 0 &&
                   hex_value(in_text[i + 2]) >= 0) {
            out += static_cast<char>(hex_value(in_text[i + 1]) * 16 + hex_value(in_text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// A TLS server with a certificate for 127.0.0.1 that signs itself.
std::unique_ptr<httplib::Server> make_self_signed_server() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // X.509 counts versions from zero, so 2 means version 3.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which with the signature by its own key makes the
    // certificate self-signed.
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key);
    // The signature covers the fields set above, so it has to come after all of them.
    X509_sign(certificate, key, EVP_sha256());
    // The server's TLS context keeps its own references.
    auto server = std::make_unique<httplib::SSLServer>(certificate, key);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return server;
}

}  // namespace

http_test_server::http_test_server(transport in_transport)
    : transport_(in_transport),
      server_(in_transport == transport::tls ? make_self_signed_server() : std::make_unique<httplib::Server>()) {
    // The handler runs on the server's worker threads and captures this, so the object must
    // outlive them; the destructor sees to that through stop().
    auto handler = [this](const httplib::Request& in_request, httplib::Response& out_response) {
        http_test_answer answer = serve(in_request.method, in_request.path, in_request.body);
        out_response.status = answer.status;
        if (answer.streamed_bytes > 0)
            stream(answer, out_response);
        else
            out_response.set_content(answer.body, answer.content_type.c_str());
    };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    // One request per connection: stop() then never waits for an idle
    // keep-alive connection to time out.
    server_->set_keep_alive_max_count(1);
    // The time-out ends a connection whose request is slow to come, so it
    // must outlast a slow turn of a loaded machine: at 1 s, busy runs saw
    // empty replies. stop() hangs up a connection still waiting for its
    // request instead of waiting this long.
    server_->set_keep_alive_timeout(5);
    // Binding here, before the thread starts, means the port is known when the constructor returns
    // and url() can be used at once.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() before the accept loop runs would leave the thread waiting for ever.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

http_test_server::~http_test_server() { stop(); }

void http_test_server::stream(const http_test_answer& in_answer, httplib::Response& out_response) {
    static constexpr std::size_t PIECE = 64 * 1024;
    const std::size_t total = in_answer.streamed_bytes;
    // Each piece is written only once the client has taken the one before.
    auto write = [this, total](std::size_t in_offset, httplib::DataSink& in_sink) {
        if (in_offset >= total) {
            // A chunked body has no announced length, so done() is what tells the client that it
            // is complete.
            in_sink.done();
            return true;
        }
        // The last piece is cut to what remains: 150000 bytes go out as 65536, 65536 and 18928.
        const std::string piece(std::min(PIECE, total - in_offset), 'k');
        // A failed write means that the client has gone. Returning false ends the transfer, and
        // the piece is not counted.
        if (!in_sink.write(piece.data(), piece.size())) return false;
        streamed_sent_ += piece.size();
        return true;
    };
    if (in_answer.announce_length) {
        out_response.set_content_provider(total, in_answer.content_type.c_str(),
                                          [write](std::size_t in_offset, std::size_t, httplib::DataSink& in_sink) {
                                              return write(in_offset, in_sink);
                                          });
    } else {
        out_response.set_chunked_content_provider(in_answer.content_type.c_str(), write);
    }
}

std::string http_test_server::url(const std::string& in_path) const {
    std::string scheme = transport_ == transport::tls ? "https" : "http";
    return scheme + "://127.0.0.1:" + std::to_string(port_) + in_path;
}

void http_test_server::answer(const std::string& in_path, http_test_answer in_answer) {
    std::lock_guard lock(mutex_);
    answers_[in_path] = std::move(in_answer);
}

std::vector<http_test_received> http_test_server::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::size_t http_test_server::received_count() const {
    std::lock_guard lock(mutex_);
    return received_.size();
}

// May be called more than once, as the destructor calls it again after a test has. The order
// matters: held workers are woken before the server stops, and waiting connections are hung up
// before the join, which would otherwise wait for them.
void http_test_server::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // The exchange leaves silent_ at 0, so a second call gives back nothing. With three silent
        // requests the first call releases 3 and the next 0.
        held_answers::release(std::exchange(silent_, 0));
    }
    released_.notify_all();
    server_->stop();
    // A client that connected but never sent its request (the test ended
    // first) would hold a worker, and the join, until the time-out.
    hang_up_accepted(port_);
    if (thread_.joinable()) thread_.join();
}

http_test_answer http_test_server::serve(const std::string& in_method, const std::string& in_path,
                                         const std::string& in_body) {
    std::unique_lock lock(mutex_);
    http_test_received record{in_method, in_path, {}, in_body};
    if (in_method == "POST") record.form = decode_form(in_body);
    // Recorded before the path lookup and any wait, so a test can see a request that is still held
    // or that gets a 404.
    received_.push_back(std::move(record));

    auto it = answers_.find(in_path);
    if (it == answers_.end()) return {404, "not found"};
    // A copy is needed because the waits below unlock mutex_, and answer() may replace the entry
    // meanwhile.
    http_test_answer scripted = it->second;
    // A request that arrives once stopping has begun must not be counted, since stop() has already
    // given back its share. The wait frees the mutex, so other requests are served while this one
    // is held.
    if (scripted.never && !stopping_) {
        ++silent_;
        held_answers::hold();
        released_.wait(lock, [this] { return stopping_; });
    } else if (scripted.delay.count() > 0) {
        // The delay is cut short when the server stops, so a long one does not hold up the end of
        // a test.
        released_.wait_for(lock, scripted.delay, [this] { return stopping_; });
    }
    return scripted;
}

// Splits before decoding, so an encoded "&" or "=" stays inside its field. Only the first "="
// divides a pair: "a=1&b&c=x=y" gives ("a", "1"), ("b", "") and ("c", "x=y").
std::vector<std::pair<std::string, std::string>> http_test_server::decode_form(const std::string& in_body) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t start = 0;
    while (start < in_body.size()) {
        std::size_t end = in_body.find('&', start);
        if (end == std::string::npos) end = in_body.size();
        std::string pair = in_body.substr(start, end - start);
        std::size_t eq = pair.find('=');
        if (eq == std::string::npos)
            fields.emplace_back(percent_decode(pair), "");
        else
            fields.emplace_back(percent_decode(pair.substr(0, eq)), percent_decode(pair.substr(eq + 1)));
        start = end + 1;
    }
    return fields;
}

bool pump_until(rt::loop& in_loop, const std::function<bool()>& in_done, std::chrono::milliseconds in_bound) {
    auto deadline = std::chrono::steady_clock::now() + in_bound;
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // bound of zero, and one met in the last turn still counts. Time is checked only between
    // turns, so a slow turn can overrun the bound.
    while (!in_done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        in_loop.run_turn();
        std::this_thread::yield();
    }
    return true;
}

}  // namespace kolu_test
