#pragma once
// One numbered stage on a world's map: a plate with the stage level, grey
// while the stage may not be entered yet, and the stars won once it has
// any. A tap on a stage that may be entered asks for its start
// information; the map's scroll in motion swallows taps.
#include <cstdint>
#include <memory>
#include <optional>

#include "logic/util/position.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"

namespace stages::world::worldmap::stage_btn {

class btn_list;

class stage_btn : public rt::container {
public:
    static constexpr double CHARACTER_POS_OFFSET_X = 50;
    static constexpr double CHARACTER_POS_OFFSET_Y = -50;
    static constexpr double SIZE = 84;

    stage_btn(btn_list* in_owner, std::uint32_t in_level, std::uint32_t in_depth, std::int32_t in_stage_index,
              std::optional<logic::util::position> in_friend_pos);

    // The enter rule and the stars, read again; true.
    bool refresh();
    // Hides the button with its stars.
    bool hide();
    // The plain look again after the play marker left it.
    bool refresh_btn_type();
    void hide_star();
    // The tap of the button: the start information when the stage may be
    // entered; false otherwise or while the map scrolls.
    bool click_btn();
    // The stars' landing, played when the challenge moves on past this stage.
    bool play_star_fall_ani();
    bool clear();

    // In the map frame: the list's position plus the button's.
    logic::util::position world_pos() const;
    std::uint32_t level() const { return level_; }
    std::uint32_t same_depth_index() const { return same_depth_index_; }
    std::int32_t stage_index() const { return stage_index_; }
    bool is_enable_enter() const { return is_enable_enter_; }
    std::uint32_t star_count() const { return star_count_; }
    bool has_friend_pos() const { return friend_pos_.has_value(); }

private:
    // Made on the first refresh, once the button stands in the list.
    void build();
    void on_touch(rt::event& in_event);

    std::uint32_t level_;
    std::uint32_t same_depth_index_;
    std::int32_t stage_index_;
    btn_list* owner_;
    bool is_enable_enter_ = false;
    std::uint32_t star_count_ = 0;
    std::optional<logic::util::position> friend_pos_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_level_;
    std::shared_ptr<rt::container> stars_;
    rt::subscription touch_;
};

}  // namespace stages::world::worldmap::stage_btn
