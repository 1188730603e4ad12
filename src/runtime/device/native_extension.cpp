/*
 * Queues answers on the loop: raise_status_later hands dispatch_status to run_later, which posts
 * the work together with a liveness watch.
 */
#include "runtime/device/native_extension.h"

#include "runtime/core/loop.h"

namespace rt {

void native_extension::raise_status_later(std::string in_code, std::string in_level) {
    run_later([this, code = std::move(in_code), level = std::move(in_level)] { dispatch_status(code, level); });
}

void native_extension::dispatch_status(const std::string& in_code, const std::string& in_level) {
    payload status;
    status.set("code", in_code);
    status.set("level", in_level);
    dispatch_event(STATUS_EVENT, std::move(status));
}

void native_extension::run_later(std::function<void()> in_fn) {
    // The watch is taken now but tested when the post runs, because in_fn may hold a raw this that
    // is dangling by then.
    loop::current().post([alive = alive_.watch(), fn = std::move(in_fn)] {
        if (alive) fn();
    });
}

}  // namespace rt
