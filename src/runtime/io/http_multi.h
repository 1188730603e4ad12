#pragma once
// The engine under http_client: one libcurl multi handle, polled by a loop
// service once a turn with curl_multi_perform, which never blocks. It only
// moves bytes and notes finished transfers; the requests themselves hand
// every outcome to their callers through posted work, so nothing here ever
// runs caller code in the middle of a poll.
//
// Every multi of the process can be asked, by loop, how many transfers
// still wait for their server, and waited on in wall time: a driver that
// steps the loop's clock itself (the tests) holds its clock while a real
// server has yet to answer, rather than let the requests' time-outs run out
// ahead of the socket. Made, used and destroyed on the loop's thread.
#include <chrono>
#include <cstddef>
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

    // Transfers on in_loop's clients that libcurl has not seen end yet. The
    // transfers are moved on first, without calling anyone back (their ends
    // are reported by the next turn's poll as always), so an answer that has
    // come in no longer counts.
    static std::size_t unanswered_on(rt::loop& in_loop);
    // Blocks at most in_wait of wall time, until a socket of those transfers
    // is ready or libcurl's own timer is due; at once when none is open.
    static void wait_on(rt::loop& in_loop, std::chrono::milliseconds in_wait);

private:
    void poll();
    std::size_t unanswered();

    rt::loop& loop_;
    void* multi_ = nullptr;
    std::unordered_map<void*, http_request*> attached_;
    hook_handle service_;
};

}  // namespace rt
