#include "runtime/audio/channel_end_queue.h"

namespace rt {

namespace {
// Room for every channel ending twice between turns, so the audio thread
// does not allocate in the usual case.
constexpr std::size_t RESERVED_ENDS = 64;
}  // namespace

channel_end_queue::channel_end_queue() { ends_.reserve(RESERVED_ENDS); }

void channel_end_queue::push(channel_end in_end) {
    std::lock_guard<std::mutex> lock(mutex_);
    ends_.push_back(in_end);
}

std::vector<channel_end> channel_end_queue::take_all() {
    std::vector<channel_end> taken;
    taken.reserve(RESERVED_ENDS);
    std::lock_guard<std::mutex> lock(mutex_);
    taken.swap(ends_);
    return taken;
}

}  // namespace rt
