#pragma once
// The run's opening presentation of the start items the player selected:
// over a half-dark screen their cards pop up side by side, then each plays
// its appear animation in turn. The item-appear state waits for
// did_complete before play starts.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace stages::game {
class istage_field;
}

namespace stages::game::game_ui::item_appear {

class item_appear_abstract;
class item_appear_factory;

class item_appear_group : public rt::container {
public:
    static constexpr double BACKDROP_ALPHA = 0.5;
    static constexpr double SCALE_IN_SECONDS = 0.3;
    static constexpr double SCALE_IN_GAP_SECONDS = 0.02;

    explicit item_appear_group(stages::game::istage_field& in_owner);
    ~item_appear_group() override;

    // Rebuilds the items and starts the presentation; false when there is
    // nothing to present (always during a costume trial, changing nothing).
    bool refresh();
    // The next item's turn; false once the sequence is (or has just become)
    // complete.
    bool appear_ani();
    void set_visible(bool in_visible) {
        // Shown only by refresh.
        if (!in_visible) hide();
    }
    bool hide();
    bool did_complete() const { return did_complete_; }
    // None once cleared.
    stages::game::istage_field* stage_field() const { return owner_; }
    bool clear();

    const std::vector<std::shared_ptr<item_appear_abstract>>& data() const { return data_; }

private:
    void remove_items();
    void lay_out();
    void scale_in();

    stages::game::istage_field* owner_;
    std::unique_ptr<item_appear_factory> factory_;
    std::shared_ptr<rt::image> backdrop_;
    std::vector<std::shared_ptr<item_appear_abstract>> data_;
    std::size_t appear_ani_index_ = 0;
    bool did_complete_ = false;
};

}  // namespace stages::game::game_ui::item_appear
