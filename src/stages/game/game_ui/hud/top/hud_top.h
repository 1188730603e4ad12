#pragma once
// The top bar of a stage run: the distance gauge, the three star marks, the
// mission targets and (as a child the game screen moves in) the score box.
// It slides down into place and back up out of the screen, and takes no
// touches.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"

namespace logic::stage_data::data {
class stage_data;
}
namespace ui::tween {
class tween_move;
}
namespace stages::game {
class istage_field;
}
namespace stages::game::game_ui::hud::top::distance {
class gauge;
}
namespace stages::game::game_ui::hud::top::star {
class star_group;
}
namespace stages::game::game_ui::hud::top::remain_get_item {
class remain_group;
}

namespace stages::game::game_ui::hud::top {

class hud_top : public rt::container {
public:
    static constexpr double SLIDE_SEC = 0.5;

    explicit hud_top(istage_field& in_owner);
    ~hud_top() override;

    void reset();
    bool set_info(const logic::stage_data::data::stage_data* in_stage);
    // Dropped (false) while the bar is hidden.
    bool calc_distance_ratio(std::uint32_t in_value);
    bool set_star_info(std::uint32_t in_total_score);
    // One target: the normal layout; any other count the multi layout.
    bool set_type(std::int32_t in_target_count);
    bool refresh_item_group_pos(std::int32_t in_target_count);
    void show();
    void hide();
    // Only hides: the bar shows by sliding in.
    void set_visible(bool in_visible) {
        if (!in_visible) hide();
    }
    bool clear();

    istage_field* owner() const { return owner_; }
    remain_get_item::remain_group* remain_get_item_group() const { return remain_group_.get(); }
    const distance::gauge* distance_gauge() const { return gauge_.get(); }
    const star::star_group* stars() const { return star_group_.get(); }
    bool is_sliding() const;

private:
    void build();

    istage_field* owner_;
    rt::subscription added_;
    std::shared_ptr<rt::image> background_;
    std::shared_ptr<distance::gauge> gauge_;
    std::shared_ptr<star::star_group> star_group_;
    std::shared_ptr<remain_get_item::remain_group> remain_group_;
    std::unique_ptr<ui::tween::tween_move> slide_;
};

}  // namespace stages::game::game_ui::hud::top
