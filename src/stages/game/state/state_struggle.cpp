/*
 * Runs the countdown while something blocks the heroine. Each frame execute asks the contact check
 * again, since a move of the player may have freed her, and only a block that lasts lets the clock
 * go on. Each new whole second goes through announce, and one of them may start the item guide
 * that enter has chosen. The end is a change to play, a change to the shield, or the end of the
 * game; exit then undoes what enter switched on and reads is_hero_dead_ to tell a rescue from a
 * loss.
 */
#include "stages/game/state/state_struggle.h"

#include <cmath>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/card/card_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/item/item_info_manager.h"
#include "obj/item/item_base.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/tile/tile_info_manager.h"
#include "obj/character/hero/hero.h"
#include "sound/SoundManager.h"
#include "stages/game/bg/help_bg.h"
#include "stages/game/game_ui/break_tile/btn_break_tile.h"
#include "stages/game/game_ui/bubble_help/bubble_help_enum.h"
#include "stages/game/game_ui/count_down/help_count.h"
#include "stages/game/game_ui/item/item_group.h"
#include "stages/game/scene/bg_scene.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_play.h"
#include "stages/game/state/state_shield.h"
#include "stages/game/state/util/util_state.h"
#include "stages/game/tile/help_tile/blocking_tile_front.h"
#include "stages/game/tile/tile_list.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/figure/figure_enum.h"

namespace stages::game::state {

namespace {

using logic::enums;
using stages::game::game_ui::bubble_help::bubble_help_enum;

// The runaway's chase speeds.
constexpr std::uint32_t RUNAWAY_SPEED_NORMAL = 0;
constexpr std::uint32_t RUNAWAY_SPEED_FAST = 1;

// COLLISION_RESULT_OK does not mean a free way: it reports a blocking tile, as WALL reports a
// blocking wall. Both keep the struggle going.
bool is_blocked(unsigned in_code) {
    return enums::COLLISION_RESULT_OK == in_code || enums::COLLISION_RESULT_WALL == in_code;
}

}  // namespace

state_struggle& state_struggle::getInstance() {
    return common_lib::owner::run().get<state_struggle>(
        [] { return std::unique_ptr<state_struggle>(new state_struggle(guard{})); });
}

void state_struggle::enter(stages::game::stage_field& in_owner) {
    // No real second equals -1, so the first frame, in second 0, already counts as a new second
    // and is announced.
    current_int_time_ = -1;
    total_time_ = 0;
    is_hero_dead_ = false;
    if (auto* hero = in_owner.hero()) {
        hero->set_view_front(ui::figure::figure_enum::EMOTION_HELP);
        hero->reset_target();
    }
    in_owner.set_fps(stage_field::FPS_HURRY);
    if (auto* items = in_owner.item_group()) items->start_ani();
    in_owner.set_runaway_vel(RUNAWAY_SPEED_FAST);
    // The struggle is current already, so the check finds the same contact
    // and changes nothing; its answer only picks the tip.
    const unsigned code = util::util_state::check_hero_collision(in_owner);
    if (enums::COLLISION_RESULT_OK == code)
        in_owner.check_show_help_popup(logic::help::help_enum::TYPE_BLOCK_TILE, false);
    else if (enums::COLLISION_RESULT_WALL == code)
        in_owner.check_show_help_popup(logic::help::help_enum::TYPE_BLOCK_WALL, false);
    // Add-time cards and the random box in use lengthen it.
    duration_ = DURATION + logic::card::card_manager::getInstance().check_use_add_time_card() +
                logic::random_box::random_box_manager::getInstance().calc_struggle_time();
    choose_guide_item(in_owner);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_KOLU_BLOCK);
}

void state_struggle::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    const unsigned code = util::util_state::check_hero_collision(in_owner);
    if (!is_blocked(code)) {
        // An enemy answer has already ended the run or raised a shield.
        if (enums::COLLISION_RESULT_MONSTER == code || enums::COLLISION_RESULT_USE_MONSTER_SHIELD == code) return;
        if (auto* machine = in_owner.state_machine()) machine->change_state(&state_play::getInstance());
        return;
    }
    // The board and the heroine stand; the player may still swap, drag and
    // break tiles.
    in_owner.update_ui_scene(in_elapsed);
    in_owner.update_monster(in_elapsed);
    in_owner.update_boss(in_elapsed);
    in_owner.update_runaway(in_elapsed);
    // A time stage's last second sweeps her free.
    in_owner.update_blitz_time(in_elapsed);
    // The time update above may have changed the state. Going on would let this struggle, no
    // longer current, count time and even end the game.
    if (in_owner.state_machine() && in_owner.state_machine()->current_state() != this) return;
    if (auto* board = in_owner.tile_list()) {
        board->update_tile_break_queue(in_elapsed);
        board->update_tile_list_touch(in_elapsed);
    }
    total_time_ += in_elapsed;
    // The clock is cut to whole seconds: 0.4 and 0.9 are both second 0, so announce runs once for
    // them, and 1.0 brings the next call.
    const int second = static_cast<int>(std::floor(total_time_));
    if (second != current_int_time_) announce(in_owner, second);
    // This holds for every frame of second 1, but start_item_guide forgets the chosen booster on
    // its first try, so later frames get false and go on.
    if (ITEM_GUIDE_SECOND == second && start_item_guide(in_owner)) return;
    // The limit was fixed in enter. If cards and random box add 2 seconds to the base of 3, the
    // struggle lasts until the sum reaches 5.
    if (total_time_ < duration_) return;
    auto* hero = in_owner.hero();
    // The shield is asked for only now, after the time has run out, so a player who frees her
    // earlier does not spend it here.
    if (hero && hero->use_shield()) {
        if (auto* machine = in_owner.state_machine()) machine->change_state(&state_shield::getInstance());
        return;
    }
    // Set before the game is ended, so that an exit that follows does not turn her round and let
    // her say thanks.
    is_hero_dead_ = true;
    in_owner.set_game_end(enums::COLLISION_RESULT_WALL == code ? enums::DEAD_REASON_WALL : enums::DEAD_REASON_CHASER);
}

void state_struggle::announce(stage_field& in_stage, int in_second) {
    auto* hero = in_stage.hero();
    // With a duration of 3 the seconds 0, 1 and 2 pass 2, 1 and 0 to the counter; a fraction in
    // the duration is cut off first.
    if (auto* count = in_stage.help(); count && hero)
        count->show(hero->x(), hero->y(), static_cast<std::int32_t>(duration_) - in_second - 1);
    if (hero) {
        static constexpr std::uint32_t bubbles[] = {bubble_help_enum::TYPE_HELP_SEC3, bubble_help_enum::TYPE_HELP_SEC2,
                                                    bubble_help_enum::TYPE_HELP_SEC1};
        // There are three bubbles, and the test keeps the index inside the array. In a lengthened
        // struggle the seconds from 3 on leave her bubble as it is.
        if (in_second >= 0 && in_second < 3) hero->show_bubble_help(bubbles[in_second], false);
    }
    if (auto* scene = in_stage.bg_scene(); scene && scene->help_bg()) scene->help_bg()->show();
    // Remembering the second is what stops execute from announcing it again in the next frame.
    current_int_time_ = in_second;
    auto& manager = logic::game::game_manager::getInstance();
    // With a duration of 3, seconds 0 to 2 vibrate for 300 ms each except on iOS, and second 3 for
    // 1000 ms on every platform. That last one comes in the same frame as the end, because execute
    // announces before it tests the limit.
    if (in_second == static_cast<int>(duration_))
        manager.dispatch_event(logic::game::game_enum::EVENT_VIBRATE, VIBRATE_LAST_MS);
    else if (!enums::is_ios())
        manager.dispatch_event(logic::game::game_enum::EVENT_VIBRATE, VIBRATE_SECOND_MS);
}

void state_struggle::choose_guide_item(stage_field& in_stage) {
    // Cleared first, so that each early return and a search without a find leave no booster from
    // an earlier struggle.
    help_guide_item_index_ = ITEM_NONE;
    help_guide_item_location_index_ = 0;
    auto* items = in_stage.item_group();
    if (!items) return;
    auto& table = logic::item::item_info_manager::getInstance();
    const auto& helps = logic::help::help_manager::getInstance();
    const auto& slots = items->data();
    for (std::size_t slot = 0; slot < slots.size() && slot < game_ui::item::item_group::SLOT_COUNT; ++slot) {
        const auto& item = slots[slot];
        // An empty slot, a booster already used and a type without table data are passed over, and
        // the search goes on with the next slot.
        if (!item || item->did_used() || !table.get_info(item->type())) continue;
        const logic::help::help_type first_use = logic::help::help_enum::convert_item_first_type(item->type());
        if (logic::help::help_enum::TYPE_NONE == first_use) continue;
        // A stock booster drops out once its first-use help is recorded. A free one passes even
        // then, so it can be chosen again in a later struggle.
        if (!table.is_free(item->type()) && helps.is_exist(first_use)) continue;
        help_guide_item_index_ = item->type();
        help_guide_item_location_index_ = static_cast<std::uint32_t>(slot);
        return;
    }
}

bool state_struggle::start_item_guide(stage_field& in_stage) {
    if (ITEM_NONE == help_guide_item_index_) return false;
    // Copied because the field is reset before the lesson starts, while the type is still needed
    // afterwards to record the help.
    const std::uint32_t item = help_guide_item_index_;
    const bool is_free = logic::item::item_info_manager::getInstance().is_free(item);
    rt::payload info;
    info.set("item_index", item);
    info.set("location_index", help_guide_item_location_index_);
    info.set("is_free", is_free);
    // One try per struggle: a lesson already running keeps the screen, and
    // this struggle goes on without a guide.
    help_guide_item_index_ = ITEM_NONE;
    help_guide_item_location_index_ = 0;
    auto& lessons = tutorial::logic::tutorial_manager::getInstance();
    lessons.start(tutorial::logic::tutorial_enum::TYPE_ITEM_GUIDE, std::move(info));
    // A guide whose pictures could not be read has ended already: nothing
    // was shown, so nothing holds the run and the booster is not introduced.
    if (!lessons.is_playing(tutorial::logic::tutorial_enum::TYPE_ITEM_GUIDE)) return false;
    // A booster from the stock is introduced once; one picked up on the board
    // is shown again in every struggle until used.
    if (!is_free)
        logic::help::help_manager::getInstance().push_data(logic::help::help_enum::convert_item_first_type(item),
                                                           true, true);
    // The guide holds the run until the booster is used or its help closed.
    in_stage.set_is_pause(true);
    // True makes execute end its frame here, before the time limit is tested.
    return true;
}

// Everything down to the tile index is put back after a loss too; only the heroine's turn, the
// chaser's place and the thanks depend on her being saved.
void state_struggle::exit(stages::game::stage_field& in_owner) {
    if (auto* count = in_owner.help()) count->hide();
    if (auto* front = in_owner.blocking_tile_front()) front->hide();
    if (auto* scene = in_owner.bg_scene(); scene && scene->help_bg()) scene->help_bg()->hide();
    if (auto* items = in_owner.item_group()) items->stop_ani();
    in_owner.set_runaway_vel(RUNAWAY_SPEED_NORMAL);
    if (auto* hud = in_owner.ui_scene(); hud && hud->btn_break_tile()) hud->btn_break_tile()->hide();
    in_owner.set_fps(stage_field::FPS_NORMAL);
    // Forgetting the tile makes the next block count as new: if tile 12 blocks her again in a
    // later struggle, set_collision_tile_index(12) returns true instead of false.
    collision_tile_index_ = NO_TILE;
    auto* hero = in_owner.hero();
    if (!hero) return;
    hero->hide_bubble_help(true);
    if (is_hero_dead_) return;
    hero->set_view_back();
    in_owner.update_chaser_pos(true);
    hero->show_bubble_help(bubble_help_enum::TYPE_THANKS, true);
}

bool state_struggle::set_collision_tile_index(std::int32_t in_index) {
    if (in_index == collision_tile_index_) return false;
    collision_tile_index_ = in_index;
    return true;
}

// Works on the index last given to set_collision_tile_index, so that has to be set first. With
// NO_TILE the block counts as one that cannot be moved, and the charges alone decide. The sign is
// tested before the cast, since -1 would turn into a huge unsigned index.
bool state_struggle::check_show_btn_break_tile(stage_field& in_stage) {
    auto* hud = in_stage.ui_scene();
    auto* button = hud ? hud->btn_break_tile() : nullptr;
    if (!button) return false;
    auto* hero = in_stage.hero();
    const int charges = hero ? hero->shield_one_tile_count() : 0;
    const bool movable =
        collision_tile_index_ >= 0 &&
        logic::tile::tile_info_manager::getInstance().is_enable_move(
            logic::tile::to_tile_index(static_cast<std::uint32_t>(collision_tile_index_)));
    // A missing heroine counts as 0 charges and leaves here, which is why hero can be used below
    // without another test.
    if (charges < 1 || movable) {
        button->hide();
        return false;
    }
    button->set_info(charges, hero->x() + BTN_OFFSET_X, hero->y() + BTN_OFFSET_Y);
    button->show();
    return true;
}

}  // namespace stages::game::state
