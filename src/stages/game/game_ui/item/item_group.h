#pragma once
// The bar of in-play boosters at the bottom of the game screen: a book at
// the bottom left and up to three items fanned out at the bottom centre,
// which fly out of the book when play starts, pulse while the heroine is
// blocked and go once used; the bar hides when none is left. Each item
// handles its own tap. Its origin is the screen's bottom-left corner.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace obj::item {
class item_base;
}
namespace stages::game {
class istage_field;
}

namespace stages::game::game_ui::item {

class item_group : public rt::container {
public:
    static constexpr double OFFSET_X = 130;
    static constexpr double OFFSET_Y = 15;
    static constexpr double ROT = 10;
    static constexpr double SCREEN_WIDTH = 768;
    static constexpr double BOTTOM_MARGIN = 30;
    static constexpr double FLY_SECONDS = 0.5;
    static constexpr double FLY_GAP_MS = 200;
    static constexpr double FLY_START_ROTATION = -45;
    static constexpr std::size_t SLOT_COUNT = 3;

    // The items' widgets ask the run's controller whether they may act.
    explicit item_group(stages::game::istage_field& in_owner);
    ~item_group() override;

    // Rebuilds the bar from the in-play items not yet used that are free or
    // selected, hidden; false during a costume trial, changing nothing.
    bool refresh();
    // The items fly out of the book; with none the bar hides instead.
    void show();
    void hide();
    void set_visible(bool in_visible) {
        if (in_visible)
            show();
        else
            hide();
    }
    // Hides the bar once no item is visible; false while one is.
    bool check_hide();
    bool start_ani();
    bool stop_ani();
    bool clear();

    // In slot order: centre, left, right.
    const std::vector<std::shared_ptr<obj::item::item_base>>& data() const { return data_; }

private:
    struct slot {
        double x, y, rotation;
    };
    slot slot_of(std::size_t in_slot) const;
    void fly_out(std::size_t in_slot, double in_delay_sec);
    void stop_fly();

    stages::game::istage_field& owner_;
    std::shared_ptr<rt::image> img_book_;
    std::shared_ptr<rt::image> img_book_color_;
    std::vector<std::shared_ptr<obj::item::item_base>> data_;
};

}  // namespace stages::game::game_ui::item
