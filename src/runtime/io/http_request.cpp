/*
 * Runs one exchange over a libcurl easy handle that is made for the first transfer and reused
 * after it. send() configures the handle and attaches it to the client's http_multi; from then on
 * libcurl fills the body and the byte counts through the two static receive functions, and the
 * multi's poll calls report_progress() and finish(). Results leave as work posted to the loop and
 * stamped with generation_, so a cancel or a new send voids what was posted before. The time-out
 * competes with finish(): whichever comes first stops the other.
 */
#include "runtime/io/http_request.h"

#include <curl/curl.h>

#include "runtime/io/http_client.h"
#include "runtime/io/http_multi.h"

namespace rt {

namespace {

// libcurl is never told the buffer's length and may write up to CURL_ERROR_SIZE bytes.
static_assert(CURL_ERROR_SIZE <= 256, "curl's error buffer must fit curl_error_");

http_error classify(CURLcode in_code) {
    switch (in_code) {
    case CURLE_COULDNT_CONNECT:
        return http_error::connection_refused;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return http_error::dns;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
        return http_error::tls;
    case CURLE_OPERATION_TIMEDOUT:
        return http_error::timeout;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return http_error::bad_url;
    default:
        return http_error::transfer;
    }
}

}  // namespace

// The hold on the multi is weak because a request may outlive its client, so each use locks it
// first.
http_request::http_request(http_client& in_client) : loop_(in_client.owner_loop()), multi_(in_client.multi_) {}

// The handle has to leave the multi before its cleanup; cancel() sees to that while a transfer is
// in flight.
http_request::~http_request() {
    cancel();
    if (easy_) curl_easy_cleanup(easy_);
}

bool http_request::send() {
    if (open_) return false;
    ++generation_;
    open_ = true;
    release_body();
    // Equal counts mean there is nothing to report, so a resend posts no progress until new bytes
    // move.
    loaded_ = total_ = reported_loaded_ = reported_total_ = 0;

    auto multi = multi_.lock();
    // Still a successful send: the exchange is open, and its error reaches the completion callback
    // in a later turn.
    if (!multi) {
        deliver_later({http_error::transfer, 0, {}, "the HTTP client has been closed"});
        return true;
    }
    start_transfer(*multi);
    return true;
}

void http_request::restart() {
    cancel();
    send();
}

void http_request::cancel() {
    // Once finish() has posted its result nothing is in flight any more, and this bump alone keeps
    // that completion from running.
    ++generation_;
    open_ = false;
    timeout_.cancel();
    if (in_flight_) {
        in_flight_ = false;
        if (auto multi = multi_.lock()) multi->detach(easy_);
    }
    release_body();
}

void http_request::release_body() {
    // clear() may keep the capacity; the swap frees it.
    std::string().swap(body_);
    body_too_large_ = false;
}

void http_request::start_transfer(http_multi& in_multi) {
    if (!easy_) easy_ = curl_easy_init();
    if (!easy_) {
        deliver_later({http_error::transfer, 0, {}, "libcurl could not make a transfer"});
        return;
    }
    // A reset keeps the handle's connection and DNS caches for resends.
    curl_easy_reset(easy_);
    // finish() takes an empty text as the sign that libcurl left no message of its own.
    curl_error_[0] = '\0';
    curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
    // Addresses can come from server answers: never let one reach a local
    // file or another protocol.
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // 1 checks the certificate chain, 2 that the certificate names this host.
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, curl_error_.data());
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &http_request::receive_body);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    // A length announced beyond the cap fails before the body comes.
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_BODY_BYTES));
    // libcurl leaves progress calls off by default, and the counts would stay 0.
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &http_request::receive_progress);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
    if (method_ == http_method::post) {
        std::string body = form_.encode();
        curl_easy_setopt(easy_, CURLOPT_POST, 1L);
        // The size must come before the copy, which takes exactly that many bytes. The copy is
        // needed because body ends with this block while the transfer goes on.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, body.c_str());
    } else {
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
    }

    if (!in_multi.attach(easy_, this)) {
        deliver_later({http_error::transfer, 0, {}, "libcurl refused the transfer"});
        return;
    }
    in_flight_ = true;
    // Zero or less starts no timer.
    if (timeout_ms_ > 0) timeout_ = loop_.call_after_ms(timeout_ms_, [this] { expire(); });
}

void http_request::finish(int in_curl_code) {
    in_flight_ = false;
    timeout_.cancel();
    // Frees the easy handle for a resend, which the completion callback may start.
    if (auto multi = multi_.lock()) multi->detach(easy_);
    report_progress();

    auto code = static_cast<CURLcode>(in_curl_code);
    http_response response;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.status);
    // An overlong body shows in two ways: receive_body() refused a chunk, or the announced length
    // was already beyond the cap. Tested before the code, since a refused chunk comes back as a
    // mere write error.
    const bool too_large = body_too_large_ || code == CURLE_FILESIZE_EXCEEDED;
    // Errors keep their body too: a 404 carries the server's page, a broken transfer the bytes
    // that came before the break.
    if (!too_large) response.body = std::move(body_);
    release_body();
    if (too_large) {
        response.error = http_error::too_large;
        response.message = "the answer is longer than " + std::to_string(MAX_BODY_BYTES) + " bytes";
    } else if (code != CURLE_OK) {
        response.error = classify(code);
        response.message = curl_error_[0] ? curl_error_.data() : curl_easy_strerror(code);
    } else if (response.status >= 400) {
        response.error = http_error::status;
        response.message = "HTTP status " + std::to_string(response.status);
    }
    deliver_later(std::move(response));
}

// open_ stays true until the posted result runs, so send() still returns false in between.
void http_request::expire() {
    if (auto multi = multi_.lock()) multi->detach(easy_);
    in_flight_ = false;
    release_body();
    // The fraction is cut off: 1500.75 reads as 1500.
    auto whole_ms = std::to_string(static_cast<long long>(timeout_ms_));
    deliver_later({http_error::timeout, 0, {}, "no answer within " + whole_ms + " ms"});
}

// The multi's destructor has already removed the handle, so only the state is closed here, and no
// completion follows.
void http_request::drop_client() {
    in_flight_ = false;
    open_ = false;
    ++generation_;
    timeout_.cancel();
}

void http_request::report_progress() {
    if (loaded_ == reported_loaded_ && total_ == reported_total_) return;
    reported_loaded_ = loaded_;
    reported_total_ = total_;
    loop_.post([alive = alive_.watch(), this, generation = generation_, loaded = loaded_,
                total = total_] {
        // alive goes first, as the other tests read members of a request that may be gone.
        if (!alive || generation != generation_ || !progress_) return;
        auto fn = progress_;  // the callback may destroy this request
        fn(loaded, total);
    });
}

void http_request::deliver_later(http_response in_response) {
    loop_.post([alive = alive_.watch(), this, generation = generation_,
                response = std::move(in_response)] {
        if (!alive || generation != generation_) return;
        // Closed before the call, or a send() from the callback would be turned down.
        open_ = false;
        auto fn = complete_;  // the callback may resend or destroy this request
        if (fn) fn(response);
    });
}

std::size_t http_request::receive_body(char* in_data, std::size_t in_size, std::size_t in_count, void* in_self) {
    auto* self = static_cast<http_request*>(in_self);
    const std::size_t bytes = in_size * in_count;
    // The body never passes the cap, so the subtraction cannot wrap. With 4194000 bytes held, 304
    // more fit and 305 are refused.
    if (bytes > MAX_BODY_BYTES - self->body_.size()) {
        // Taking less than offered makes libcurl end the transfer at once.
        self->body_too_large_ = true;
        return 0;
    }
    self->body_.append(in_data, bytes);
    return bytes;
}

int http_request::receive_progress(void* in_self, std::int64_t in_total, std::int64_t in_loaded, std::int64_t,
                                   std::int64_t) {
    auto* self = static_cast<http_request*>(in_self);
    self->total_ = in_total > 0 ? static_cast<std::uint64_t>(in_total) : 0;
    self->loaded_ = in_loaded > 0 ? static_cast<std::uint64_t>(in_loaded) : 0;
    // Anything but 0 would abort the transfer.
    return 0;
}

}  // namespace rt
