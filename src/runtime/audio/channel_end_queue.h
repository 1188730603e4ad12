#pragma once
// The one hand-over between threads in the runtime: the mixer's audio
// thread reports channels that ran out of sound, and the loop thread
// collects the reports once a turn. Each report carries the generation of
// the play that ended, so a late report never reaches a newer sound on the
// same mixing channel.
#include <cstdint>
#include <mutex>
#include <vector>

namespace rt {

struct channel_end {
    int channel = -1;
    std::uint64_t generation = 0;
};

class channel_end_queue {
public:
    channel_end_queue();

    // Any thread. Never blocks for long: the loop thread holds the lock
    // only to swap the list out.
    void push(channel_end in_end);
    // Loop thread: every report since the last call, oldest first.
    std::vector<channel_end> take_all();

private:
    std::mutex mutex_;
    std::vector<channel_end> ends_;
};

}  // namespace rt
