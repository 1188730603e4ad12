#pragma once
// The program's HTTP client: requests made from it run side by side on the
// loop (the game-server queue and picture downloads), without threads and
// without ever blocking a turn. http and https only, with certificate and
// host verification always on.
#include <memory>

#include "runtime/core/loop.h"

namespace rt {

class http_multi;

class http_client {
public:
    explicit http_client(rt::loop& in_loop = rt::loop::current());
    // Requests still open are cancelled: none of them calls back afterwards.
    ~http_client();
    http_client(const http_client&) = delete;
    http_client& operator=(const http_client&) = delete;

    rt::loop& owner_loop() const;

private:
    friend class http_request;
    // Shared with nobody; requests hold it weakly so that they notice when
    // the client has gone.
    std::shared_ptr<http_multi> multi_;
};

}  // namespace rt
