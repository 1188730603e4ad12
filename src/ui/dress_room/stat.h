#pragma once
// The stat panel beside the heroine in the room screens: the set's full
// name, its level line, its special ability, the place of the two
// equipped-card slots and the score bonus of set and cards. The screen
// that builds it gives its own atlas; the panel is shown at twice the size
// of its picture.
#include <cstdint>
#include <memory>

#include "logic/dress_room/full_set/data/full_set_data.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/dress_room/equip_card/card_group.h"
#include "ui/dress_room/level.h"

namespace ui::dress_room {

class stat : public rt::container {
public:
    // in_is_me: the player's own room (its card preview offers the shop).
    stat(const std::shared_ptr<rt::texture_atlas>& in_atlas, bool in_is_me);

    // Fills the panel; a card of -1 is the player's equipped card of that
    // slot on her own panel and an empty slot on another player's, and a
    // count of -1 the player's owned copies. False without a set
    // row, leaving the panel as it was.
    bool set_info(const logic::dress_room::full_set::data::full_set_data* in_data, std::int64_t in_exp,
                  std::int64_t in_card1, std::int64_t in_count1, std::int64_t in_card2, std::int64_t in_count2,
                  bool in_need_check_lock);
    bool clear();
    // Disposes only the card slots; false when there are none.
    bool clear_card_group();

    double panel_width() const;
    double panel_height() const;
    bool is_me() const { return is_me_; }
    const std::shared_ptr<rt::text_field>& txt_name() const { return txt_name_; }
    const std::shared_ptr<rt::text_field>& txt_score() const { return txt_score_; }
    const std::shared_ptr<rt::text_field>& txt_special_desc() const { return txt_special_desc_; }
    const std::shared_ptr<ui::dress_room::level>& level_line() const { return level_; }
    const std::shared_ptr<ui::dress_room::equip_card::card_group>& card_group() const { return card_group_; }

private:
    bool is_me_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_name_;
    std::shared_ptr<ui::dress_room::level> level_;
    std::shared_ptr<rt::text_field> txt_score_title_;
    std::shared_ptr<rt::text_field> txt_score_;
    std::shared_ptr<rt::text_field> txt_special_desc_;
    std::shared_ptr<ui::dress_room::equip_card::card_group> card_group_;
};

}  // namespace ui::dress_room
