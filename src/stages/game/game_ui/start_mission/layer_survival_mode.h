#pragma once
// The start-mission panel's survival layout: the best score to beat and,
// when the player drew one for the run, the random box; below them the two
// equipped cards.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/dress_room/equip_card/card_group.h"

namespace stages::game::game_ui::start_mission {

class layer_survival_mode : public rt::container {
public:
    layer_survival_mode();

    // The level is not shown; true.
    bool set_info(std::uint32_t in_level);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool clear();

    const rt::text_field* best_score() const { return txt_score_.get(); }
    const rt::image* random_box() const { return img_random_box_.get(); }
    const ui::dress_room::equip_card::card_group* cards() const { return card_group_.get(); }

private:
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::image> img_score_bg_;
    std::shared_ptr<rt::text_field> txt_score_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<rt::image> img_random_box_;
    std::shared_ptr<ui::dress_room::equip_card::card_group> card_group_;
};

}  // namespace stages::game::game_ui::start_mission
