#pragma once
// One player the add-friend popup lists: the search answer's player, or
// one of the recommended players, with the costume set whose face shows
// and the highest stage level reached.
#include <cstdint>
#include <string>

namespace ui::popups::friend_add {

struct found_user {
    std::string uid;
    std::string name;
    double score = 0;
    std::uint32_t full_set_index = 0;
    std::uint32_t stage_level = 0;
};

}  // namespace ui::popups::friend_add
