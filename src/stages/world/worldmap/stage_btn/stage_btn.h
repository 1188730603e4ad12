#pragma once
// One numbered stage on a world's map: a grey plate with the stage level
// while the stage holds no star, the star figure with the level above it
// once it has stars, and the picture of the stage's first-clear reward
// until then, and the faces of the friends who are to play it next. A
// tap on a stage that may be entered asks for its start
// information, on any other stage the player is told to clear the one
// before; the map's scroll in motion swallows taps.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "logic/util/position.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"

namespace logic::friend_ {
class friend_data;
}

namespace stages::world::worldmap::stage_btn {

class btn_list;
class star;
namespace friend_info {
class friend_info_list;
}
namespace reward {
class reward_layer;
}

class stage_btn : public rt::container {
public:
    static constexpr double CHARACTER_POS_OFFSET_X = 50;
    static constexpr double CHARACTER_POS_OFFSET_Y = -50;
    static constexpr double SIZE = 84;
    // Where the level text stands on the plate, and above the star figure.
    static constexpr double TEXT_PLATE_X = 10;
    static constexpr double TEXT_PLATE_Y = 25;
    static constexpr double TEXT_STAR_X = 7;
    static constexpr double TEXT_STAR_Y = -25;
    // The level's box on the plate.
    static constexpr double LEVEL_BOX_WIDTH = SIZE - 2 * TEXT_PLATE_X;
    static constexpr double LEVEL_BOX_HEIGHT = 34;
    static constexpr unsigned CLEAR_TYPE_BONUS_GOLD = 1;

    stage_btn(btn_list* in_owner, std::uint32_t in_level, std::uint32_t in_depth, std::int32_t in_stage_index,
              std::optional<logic::util::position> in_friend_pos);

    // The enter rule, the stars and the reward picture, read again; true.
    bool refresh();
    // Its parts made and its level drawn as the stars held now have it read,
    // ahead of the refresh that shows it (which then draws nothing anew).
    void prepare();
    void show() { set_visible(true); }
    // Hides the star figure, the reward picture and the button.
    bool hide();
    // The look for the stars held: the plate at none, else the figure.
    bool refresh_btn_type();
    bool hide_star();
    // The tap of the button: the start information when the stage may be
    // entered; false otherwise or while the map scrolls.
    bool click_btn();
    // The stars' landing, played when the challenge moves on past this stage.
    bool play_star_fall_ani();
    // The friends' faces: false for a button without a place for them
    // (and folding, for a list already folded).
    bool fold_friend_info();
    bool reset_friend_info();
    // False for null or no place; a full list may still refuse the face.
    bool add_friend_info(const logic::friend_::friend_data* in_data);
    bool clear();

    // In the map frame: the list's position plus the button's.
    logic::util::position world_pos() const;
    std::uint32_t level() const { return level_; }
    std::uint32_t same_depth_index() const { return same_depth_index_; }
    std::uint32_t depth() const { return same_depth_index_; }
    bool is_bonus_stage() const { return 0 != same_depth_index_; }
    std::int32_t world_index() const;
    std::string stage_name() const;
    btn_list* owner() const { return owner_; }
    const std::shared_ptr<rt::image>& btn() const { return img_bg_; }
    const std::shared_ptr<rt::text_field>& txt_stage() const { return txt_level_; }
    star* get_star() const { return star_.get(); }
    reward::reward_layer* get_reward() const { return reward_.get(); }
    friend_info::friend_info_list* get_friend_info_list() const { return friend_info_list_.get(); }
    std::int32_t stage_index() const { return stage_index_; }
    bool is_enable_enter() const { return is_enable_enter_; }
    std::uint32_t star_count() const { return star_count_; }
    bool has_friend_pos() const { return friend_pos_.has_value(); }

    // Drawn in the list's two passes: the plate and the figure in the
    // first, the level in the second (see btn_list::render).
    void render(rt::painter& in_painter, const rt::matrix2d& in_to_px, float in_alpha) override;

private:
    // Made on the first refresh or the first face, once the button stands
    // in the list: the faces' list first, in the map's friend layer.
    void build();
    // The level's place and size, on the plate or over the star figure.
    void set_level_look(bool in_on_star);
    // The stars the records hold for the stage, when it has a row.
    std::optional<std::uint32_t> recorded_stars() const;
    void refresh_reward();
    void clear_reward();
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
    std::shared_ptr<star> star_;
    std::shared_ptr<reward::reward_layer> reward_;
    std::shared_ptr<friend_info::friend_info_list> friend_info_list_;
    rt::subscription touch_;
};

}  // namespace stages::world::worldmap::stage_btn
