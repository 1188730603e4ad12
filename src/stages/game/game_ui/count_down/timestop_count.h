#pragma once
// The seconds left of a time stop, across the top of the screen; the first
// second of a time-stop item shows the item instead of a number.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "stages/game/game_ui/count_down/count_pictures.h"

namespace stages::game::game_ui::count_down {

class timestop_count : public rt::container {
public:
    static constexpr std::int32_t ITEM_INDEX = 6;

    timestop_count();

    void show(std::int32_t in_index);
    void hide();
    void clear();

    std::int32_t index() const { return current_count_vec_index_; }
    const count_pictures &counts() const { return counts_; }
    const rt::image *item_picture() const { return item_.get(); }

private:
    count_pictures counts_;
    std::shared_ptr<rt::image> item_;
    std::int32_t current_count_vec_index_ = -1;
};

}  // namespace stages::game::game_ui::count_down
