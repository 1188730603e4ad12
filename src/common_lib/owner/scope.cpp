#include "common_lib/owner/scope.h"

namespace common_lib::owner {

namespace {
std::uint64_t next_generation() {
    static std::uint64_t last = 0;
    return ++last;
}
}  // namespace

scope::scope() { renew_generation(); }

scope::~scope() { clear(); }

void scope::renew_generation() { generation_ = next_generation(); }

void* scope::find(const void* in_key) const {
    for (const member& entry : members_)
        if (entry.key == in_key) return entry.object;
    return nullptr;
}

void scope::add(const void* in_key, void* in_object, void (*in_destroy)(void*)) {
    members_.push_back({in_key, in_object, in_destroy});
}

void scope::clear() {
    // Every cached answer is stale from here on, also during the clear: a
    // destructor that asks for a member already destroyed gets a new one.
    renew_generation();
    while (!members_.empty()) {
        const member last = members_.back();
        members_.pop_back();
        last.destroy(last.object);
        // A destructor may have made members; they go in this clear too.
        renew_generation();
    }
}

}  // namespace common_lib::owner
