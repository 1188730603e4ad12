#pragma once
// The number of invitations the server counts for the player, and the
// index of the platform invitations go through (kept for the process;
// nothing reads it yet).
#include <cstdint>

namespace logic::invite {

class invite_manager {
    struct guard {};

public:
    explicit invite_manager(guard) {}
    static invite_manager& getInstance();

    std::uint32_t invite_count() const { return invite_count_; }
    void set_invite_count(std::uint32_t in_value) { invite_count_ = in_value; }
    std::int32_t invite_platform_index() const;
    void set_invite_platform_index(std::int32_t in_value);
    // The count back to 0; the platform index stays. True.
    bool reset();

private:
    std::uint32_t invite_count_ = 0;
};

}  // namespace logic::invite
