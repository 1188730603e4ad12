#pragma once
// The invitations' constants.
#include <cstdint>

namespace logic::invite {

struct invite_enum {
    // The reward step of a contact who already plays: the key of its row
    // in the reward steps, not a number of invitations.
    static constexpr std::uint32_t INVITE_COUNT_ALREADY_EXIST = 99;
    // A contact on the invited list counts as invited for this many days.
    static constexpr std::int64_t INVITED_DAYS = 30;
};

}  // namespace logic::invite
