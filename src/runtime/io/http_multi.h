#pragma once
// The engine under http_client: one libcurl multi handle, polled by a loop
// service once a turn with curl_multi_perform, which never blocks. It only
// moves bytes and notes finished transfers; the requests themselves hand
// every outcome to their callers through posted work, so nothing here ever
// runs caller code in the middle of a poll.
#include <unordered_map>

#include "runtime/core/loop.h"

namespace rt {

class http_request;

class http_multi {
public:
    explicit http_multi(rt::loop& in_loop);
    // Open transfers are dropped; their requests never call back.
    ~http_multi();
    http_multi(const http_multi&) = delete;
    http_multi& operator=(const http_multi&) = delete;

    rt::loop& owner_loop() const { return loop_; }

    // Starts driving a configured easy handle for a request; false when
    // libcurl refuses it.
    bool attach(void* in_easy, http_request* in_request);
    // Stops driving it at once (a cancel); nothing is reported.
    void detach(void* in_easy);

private:
    void poll();

    rt::loop& loop_;
    void* multi_ = nullptr;
    std::unordered_map<void*, http_request*> attached_;
    hook_handle service_;
};

}  // namespace rt
