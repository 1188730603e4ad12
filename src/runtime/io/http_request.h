#pragma once
// One HTTP exchange, kept and sent again as often as needed (the game
// resends the same request after an error or a silence). Every send ends in
// exactly one completion, in a later loop turn: the answer, or an error.
// Cancelling is immediate and silent, and destroying the request cancels
// it, so an answer never reaches an owner that has gone.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/liveness.h"
#include "runtime/core/loop.h"
#include "runtime/io/http_form.h"
#include "runtime/io/http_response.h"

namespace rt {

class http_client;
class http_multi;

enum class http_method { get, post };

class http_request {
public:
    // The longest answer body taken: far more than any answer the game
    // expects, so a longer one is a broken or hostile server, and the
    // transfer ends with too_large as soon as the body passes it.
    static constexpr std::size_t MAX_BODY_BYTES = 4 * 1024 * 1024;

    using complete_fn = std::function<void(const http_response&)>;
    // Bytes of the answer received so far and the expected total (0 when
    // the server did not say).
    using progress_fn = std::function<void(std::uint64_t in_loaded, std::uint64_t in_total)>;

    explicit http_request(http_client& in_client);
    ~http_request();
    http_request(const http_request&) = delete;
    http_request& operator=(const http_request&) = delete;

    // Settings apply from the next send on.
    void set_url(std::string in_url) { url_ = std::move(in_url); }
    void set_method(http_method in_method) { method_ = in_method; }
    // The body of a POST; a form without fields sends no body. A GET sends
    // no form.
    void set_form(http_form in_form) { form_ = std::move(in_form); }
    // Gives up after this long on the runtime clock, with a timeout error;
    // 0 (the default) waits as long as the connection lives.
    void set_timeout_ms(double in_ms) { timeout_ms_ = in_ms; }
    void on_complete(complete_fn in_fn) { complete_ = std::move(in_fn); }
    void on_progress(progress_fn in_fn) { progress_ = std::move(in_fn); }

    // Starts the exchange; false (and nothing happens) while one is open.
    bool send();
    // Cancels the open exchange, if any, and sends again.
    void restart();
    // Stops the open exchange at once; it never calls back.
    void cancel();
    // True from send until the completion callback runs or a cancel.
    bool open() const { return open_; }

private:
    friend class http_multi;
    // From http_multi's poll: only record and post, never call out.
    void finish(int in_curl_code);
    void report_progress();
    void drop_client();

    void start_transfer(http_multi& in_multi);
    void expire();
    void deliver_later(http_response in_response);
    // Empties the body and gives its memory back.
    void release_body();
    static std::size_t receive_body(char* in_data, std::size_t in_size, std::size_t in_count, void* in_self);
    static int receive_progress(void* in_self, std::int64_t in_total, std::int64_t in_loaded, std::int64_t,
                                std::int64_t);

    rt::loop& loop_;
    std::weak_ptr<http_multi> multi_;
    void* easy_ = nullptr;

    std::string url_;
    http_method method_ = http_method::get;
    http_form form_;
    double timeout_ms_ = 0;
    complete_fn complete_;
    progress_fn progress_;

    bool open_ = false;
    bool in_flight_ = false;
    // Bumped by every send and cancel: posted outcomes of an older exchange
    // find a different number and are dropped.
    std::uint64_t generation_ = 0;
    std::string body_;
    bool body_too_large_ = false;
    std::uint64_t loaded_ = 0;
    std::uint64_t total_ = 0;
    std::uint64_t reported_loaded_ = 0;
    std::uint64_t reported_total_ = 0;
    std::array<char, 256> curl_error_{};
    timer_handle timeout_;
    // Posted work holds this weakly and does nothing once the request is gone.
    liveness alive_;
};

}  // namespace rt
