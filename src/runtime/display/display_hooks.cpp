#include "runtime/display/display_hooks.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace rt::display_hooks {

namespace {
struct entry {
    liveness_watch registration;
    std::function<void(const display_object*)> fn;
};
// Never destroyed: nodes owned by other static objects are disposed during
// the process's static destruction, in an order no one controls, and must
// still find the list.
std::vector<entry>& entries() {
    static auto* list = new std::vector<entry>;
    return *list;
}
}  // namespace

hook_handle on_disposed(std::function<void(const display_object*)> in_fn) {
    liveness registration;
    entries().push_back({registration.watch(), std::move(in_fn)});
    return hook_handle(std::move(registration));
}

void notify_disposed(const display_object* in_node) {
    auto snapshot = entries();
    for (auto& e : snapshot)
        if (e.registration && e.fn) e.fn(in_node);
    auto& v = entries();
    v.erase(std::remove_if(v.begin(), v.end(), [](const entry& e) { return !e.registration; }), v.end());
}

}  // namespace rt::display_hooks
