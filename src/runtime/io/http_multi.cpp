#include "runtime/io/http_multi.h"

#include <curl/curl.h>

#include <mutex>
#include <utility>
#include <vector>

#include "runtime/io/http_request.h"

namespace rt {

http_multi::http_multi(rt::loop& in_loop) : loop_(in_loop) {
    static std::once_flag global_init;
    std::call_once(global_init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    service_ = loop_.add_service([this] { poll(); });
}

http_multi::~http_multi() {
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
