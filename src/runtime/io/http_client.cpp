/*
 * Ties the client to one loop through the http_multi it creates for its requests.
 */
#include "runtime/io/http_client.h"

#include "runtime/io/http_multi.h"

namespace rt {

http_client::http_client(rt::loop& in_loop) : multi_(std::make_shared<http_multi>(in_loop)) {}

http_client::~http_client() = default;

rt::loop& http_client::owner_loop() const { return multi_->owner_loop(); }

}  // namespace rt
