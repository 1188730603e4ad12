#pragma once
// The backgrounds behind the board of a run: finds or makes the background
// of a key (world level, survival level, stage index), starts its load,
// cross-fades it in and scrolls it with the board.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/liveness.h"
#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

namespace stages::game {
class istage_field;
}

namespace stages::game::bg {

class bg;

class bg_list : public rt::container {
public:
    explicit bg_list(istage_field* in_owner);
    ~bg_list() override;

    // True when the key's background is current or has just been swapped
    // in; false for world level -1 or while its picture loads.
    bool change(std::int32_t in_world_level, std::int32_t in_survival_level, std::int32_t in_stage_index);
    // Places the current background for a run (in_intro_height 0: its own
    // height) and drops the previous one.
    bool reset(double in_intro_height);
    // Scrolls the current background down; it never runs out.
    bool move(double in_distance);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool clear_prev_bg();
    bool complete_load(std::int32_t in_world_level, std::int32_t in_survival_level);
    bool clear();

    istage_field* owner() const { return owner_; }
    bg* current_bg() const { return current_bg_.get(); }
    bg* prev_bg() const { return prev_bg_.get(); }
    const std::vector<std::shared_ptr<bg>>& bg_vec() const { return bg_vec_; }

private:
    std::shared_ptr<bg> find_or_make(std::int32_t in_world_level, std::int32_t in_survival_level,
                                     std::int32_t in_stage_index);
    void swap_in();
    void destroy(const std::shared_ptr<bg>& in_bg);

    istage_field* owner_;
    std::vector<std::shared_ptr<bg>> bg_vec_;
    std::shared_ptr<bg> current_bg_;
    std::shared_ptr<bg> prev_bg_;
    rt::subscription added_listener_;
    rt::liveness life_;
};

}  // namespace stages::game::bg
