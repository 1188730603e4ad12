#include "stages/game/game_ui/start_mission/panel_cards.h"

#include "logic/card/card_manager.h"
#include "ui/card_frame/small/card_frame.h"

namespace stages::game::game_ui::start_mission {

namespace {
constexpr double SLOT2_X = 85;
// Below the stage layout's move limit and the survival layout's random box.
constexpr double CARDS_Y = 322;
constexpr double GROUP_WIDTH = SLOT2_X + ui::card_frame::small::card_frame::IMG_WIDTH;
}  // namespace

std::shared_ptr<ui::dress_room::equip_card::card_group> panel_cards(double in_layout_width) {
    auto group = std::make_shared<ui::dress_room::equip_card::card_group>(false, 0, SLOT2_X);
    group->init();
    group->set_touchable(false);
    group->set_position((in_layout_width - GROUP_WIDTH) / 2, CARDS_Y);
    return group;
}

// The slots show once the player has cards to wear (the card shop is
// open): before that, two padlocks on the mission card tell nothing.
void refresh_panel_cards(ui::dress_room::equip_card::card_group& in_group) {
    const auto& cards = logic::card::card_manager::getInstance();
    in_group.refresh(cards.get_equip_index(0), cards.get_equip_index(1), true);
    in_group.set_visible(cards.is_enable_use_card_shop());
}

}  // namespace stages::game::game_ui::start_mission
