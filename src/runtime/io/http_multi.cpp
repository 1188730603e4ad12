#include "runtime/io/http_multi.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "runtime/io/http_request.h"

namespace rt {

namespace {

// Never destroyed: multis held by other process-wide objects go after
// every static of this file.
std::vector<http_multi*>& live_multis() {
    static auto* live = new std::vector<http_multi*>();
    return *live;
}

}  // namespace

http_multi::http_multi(rt::loop& in_loop) : loop_(in_loop) {
    static std::once_flag global_init;
    std::call_once(global_init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    service_ = loop_.add_service([this] { poll(); });
    live_multis().push_back(this);
}

http_multi::~http_multi() {
    std::erase(live_multis(), this);
    // Requests may outlive their client: tell each one its transfer is gone.
    auto attached = std::move(attached_);
    for (auto& [easy, request] : attached) {
        curl_multi_remove_handle(multi_, easy);
        request->drop_client();
    }
    curl_multi_cleanup(multi_);
}

bool http_multi::attach(void* in_easy, http_request* in_request) {
    if (curl_multi_add_handle(multi_, in_easy) != CURLM_OK) return false;
    attached_[in_easy] = in_request;
    return true;
}

void http_multi::detach(void* in_easy) {
    if (attached_.erase(in_easy) > 0) curl_multi_remove_handle(multi_, in_easy);
}

std::size_t http_multi::unanswered() {
    if (attached_.empty()) return 0;
    int running = 0;
    curl_multi_perform(multi_, &running);
    return static_cast<std::size_t>(std::max(running, 0));
}

std::size_t http_multi::unanswered_on(rt::loop& in_loop) {
    std::size_t count = 0;
    for (http_multi* multi : live_multis())
        if (&multi->loop_ == &in_loop) count += multi->unanswered();
    return count;
}

void http_multi::wait_on(rt::loop& in_loop, std::chrono::milliseconds in_wait) {
    std::vector<http_multi*> open;
    for (http_multi* multi : live_multis())
        if (&multi->loop_ == &in_loop && !multi->attached_.empty()) open.push_back(multi);
    if (open.empty()) return;
    // Each multi waits on its own sockets: share the time between them.
    const auto share = std::max<long long>(1, in_wait.count() / static_cast<long long>(open.size()));
    for (http_multi* multi : open) curl_multi_poll(multi->multi_, nullptr, 0, static_cast<int>(share), nullptr);
}

void http_multi::poll() {
    if (attached_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);

    std::vector<std::pair<void*, CURLcode>> done;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued))
        if (message->msg == CURLMSG_DONE) done.emplace_back(message->easy_handle, message->data.result);

    for (auto& [easy, request] : attached_) request->report_progress();
    // finish() detaches, so look each one up again rather than iterate the map.
    for (auto& [easy, code] : done) {
        auto it = attached_.find(easy);
        if (it != attached_.end()) it->second->finish(code);
    }
}

}  // namespace rt
