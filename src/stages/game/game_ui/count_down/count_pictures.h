#pragma once
// A row of count pictures of which at most one shows at a time, chosen by
// index (0 for "1" up to 5 for "6"); the two countdowns build on it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace stages::game::game_ui::count_down {

class count_pictures {
public:
    static constexpr std::int32_t COUNT = 6;

    // Pictures in_prefix + "1" to in_prefix + "6", hidden, centred on
    // in_center_x, added to in_owner.
    count_pictures(rt::container &in_owner, const std::string &in_prefix, double in_center_x);

    // Hides the picture of the current index and shows that of in_index
    // (none outside 0 to 5). False when the index is the current one.
    bool select(std::int32_t in_index);
    // All hidden, index -1.
    void hide_all();
    void clear();

    std::int32_t index() const { return current_count_vec_index_; }
    const rt::image *picture(std::int32_t in_index) const;

private:
    rt::image *at(std::int32_t in_index) const;

    std::vector<std::shared_ptr<rt::image>> pictures_;
    std::int32_t current_count_vec_index_ = -1;
};

}  // namespace stages::game::game_ui::count_down
