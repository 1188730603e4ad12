#pragma once
// The heroine walking to and fro on the room's floor, facing the viewer,
// with her talk bubble above her and, on the success result, a bonus heart
// and a crown that pop in beside her.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/texture.h"
#include "ui/dress_room/bubble.h"
#include "ui/dress_room/walker.h"
#include "ui/figure/bonus_heart.h"
#include "ui/figure/overview_character_abstract_gpu.h"
#include "ui/gpu/decoration.h"

namespace ui::dress_room {

class character : public rt::container {
public:
    static constexpr double MIN_X = 90;
    static constexpr double MAX_X = 160;
    static constexpr double SPEED = 25;
    static constexpr double POP_DURATION = 0.3;
    static constexpr double POP_GAP = 0.02;

    character(const std::shared_ptr<rt::texture>& in_tex_bubble, const std::shared_ptr<rt::texture>& in_tex_write,
              const std::shared_ptr<rt::texture>& in_tex_heart, bool in_is_use_crown, double in_bubble_offset_y);
    // Makes the crown clip; call once owned by a shared_ptr.
    void init();

    // x 90, walking right.
    void reset();
    // Makes the front figure and starts its load; false when one exists.
    bool init_character();
    void clear_character();
    // Dressed in a set's parts (now, or once her figure has loaded) with
    // the bubble saying the set's text. True.
    bool refresh(const std::vector<std::int32_t>& in_dress_index_vec, const std::string& in_desc, bool in_is_bought,
                 std::uint32_t in_full_set_index);
    bool set_bubble_info(const std::string& in_text, bool in_is_bought, bool in_is_forced, std::uint32_t in_full_set_index);
    bool hide_bubble();
    bool show_bonus_heart();
    // Hides the bonus heart, the crown and the bubble; true.
    bool reset_ui();
    // Pops in the crown (when due) and the bubble; the callback runs when
    // the bubble's pop-in ends.
    bool show_ui(std::function<void()> in_callback = nullptr);
    void set_need_show_crown(bool in_value) { need_show_crown_ = in_value; }
    void add_event();
    void remove_event();
    // Stops the walk and releases everything; true.
    bool clear();

    bool walking_right() const { return walk_.to_right; }
    const std::shared_ptr<ui::dress_room::bubble>& bubble() const { return bubble_; }
    const std::shared_ptr<ui::figure::bonus_heart>& bonus_heart() const { return bonus_heart_; }
    const std::shared_ptr<ui::gpu::decoration>& crown() const { return deco_crown_; }
    ui::figure::overview_character_front_gpu* figure() const { return overview_character_.get(); }

private:
    void dress();

    std::unique_ptr<ui::figure::overview_character_front_gpu> overview_character_;
    std::vector<std::int32_t> dress_index_vec_;
    bool is_loaded_ = false;
    std::shared_ptr<ui::dress_room::bubble> bubble_;
    std::shared_ptr<ui::figure::bonus_heart> bonus_heart_;
    std::shared_ptr<ui::gpu::decoration> deco_crown_;
    bool is_use_crown_ = false;
    bool need_show_crown_ = false;
    walker walk_{MIN_X, MAX_X, SPEED};
    std::function<void()> show_ui_complete_callback_;
    rt::subscription frame_listener_;
    rt::subscription loaded_listener_;
};

}  // namespace ui::dress_room
