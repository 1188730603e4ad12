#pragma once
// How an HTTP request ended: the status and body the server sent, or why
// there is none. A status of 400 or more is an error that still carries
// what the server said, so callers can log or show it.
#include <string>

namespace rt {

enum class http_error {
    none,
    connection_refused,  // nothing accepted the connection (refused or unreachable)
    dns,                 // the host name could not be resolved
    tls,                 // handshake or certificate/host verification failed
    timeout,             // the request's time-out ran out on the runtime clock
    status,              // the server answered with a status of 400 or more
    bad_url,             // malformed, or a scheme other than http and https
    too_large,           // the body would pass http_request::MAX_BODY_BYTES
    transfer,            // anything else that broke the exchange
};

struct http_response {
    http_error error = http_error::none;
    long status = 0;      // 0 when no answer arrived
    std::string body;     // raw bytes as received
    std::string message;  // a readable reason for logs; empty on success

    bool ok() const { return error == http_error::none; }
};

}  // namespace rt
