// Pickups and coins: whether the heroine takes the tile she runs into and
// what it does, the coins that sweeps and her absorption collect, and the
// super-power charges.
#include <cmath>
#include <cstdint>
#include <memory>

#include "logic/achievement/achievement_enum.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/coin/coin_enum.h"
#include "logic/coin/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/help/help_enum.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/score/score_enum.h"
#include "logic/starmode/local_data.h"
#include "logic/tile/tile_enum.h"
#include "obj/character/hero/hero.h"
#include "obj/tile/tile.h"
#include "obj/tile/tile_kinds.h"
#include "obj/tile/util_tile.h"
#include "runtime/core/loop.h"
#include "runtime/core/random.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/effect/coin_effect.h"
#include "stages/game/effect/score_effect.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/fever/fever_gauge.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/item/item_group.h"
#include "stages/game/game_ui/remain_ui.h"
#include "stages/game/stage_field.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_physics.h"

namespace stages::game {

namespace {

using logic::tile::tile_enum;
using logic::tile::tile_index;
using logic::tile::to_number;

// The costume of the green-bear box, the one trial that also slows the board.
constexpr std::uint32_t GREEN_BEAR_SET = 3;
// Speed, end speed and acceleration are multiplied by this: a speed of 500 becomes 400.
constexpr double GREEN_BEAR_SLOW_DOWN = 0.8;
// What a star pays while a sweep or fever leaves no room for its dash.
constexpr std::uint32_t STAR_REFUSED_GOLD = 300;
// Absorbed coins fly to just beside the heroine.
constexpr double COIN_DESTINATION_OFFSET = 30;

void play_take_sound() { sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_TAKE_CANDY); }

logic::util::position cell_of(const obj::tile::tile& in_tile) {
    return {static_cast<double>(in_tile.array_pos_x()), static_cast<double>(in_tile.array_pos_y())};
}

}  // namespace

// Decides by the root index, so tiles with the same root share one case. True means the tile was
// taken; false leaves it on the board, as for a random item or a kind without a case. Cases that
// end in take_common_tail() make their effects and gains before it or, like the super item, no
// longer need the tile after it.
bool stage_field::check_take_item(obj::tile::tile* in_tile) {
    if (!in_tile) return false;
    const tile_index root = obj::tile::util_tile::get_root_tile_index(in_tile->index());
    switch (to_number(root)) {
        case to_number(tile_enum::TILE_RANDOM_ITEM): return take_random_item(in_tile);
        case to_number(tile_enum::TILE_MAKE_EMPTY): return take_make_empty_item(in_tile);
        case to_number(tile_enum::TILE_COIN):
        case to_number(tile_enum::TILE_KING_COIN):
        case to_number(tile_enum::TILE_COIN_SET):
        case to_number(tile_enum::TILE_COIN_BOX): {
            const std::uint32_t kind = logic::coin::coin_enum::convert_type_from_tile_enum(to_number(root));
            // Coins do not go through take_common_tail(): take_coin() removes the tile itself, and
            // no auto_move() follows. The duration of 1 has no effect here, since only an absorbed
            // coin uses it.
            return take_coin(in_tile, logic::coin::local_data::getInstance().get_gold(kind), 1, false, std::nullopt);
        }
        case to_number(tile_enum::TILE_ITEM_TIME):
            use_time_item();
            return take_common_tail(in_tile);
        case to_number(tile_enum::TILE_ITEM_FEVER1):
        case to_number(tile_enum::TILE_ITEM_FEVER2):
            take_fever_potion(in_tile, to_number(root));
            play_take_sound();
            check_show_help_popup(logic::help::help_enum::TYPE_ITEM_FEVER_POTION, false);
            return take_common_tail(in_tile);
        case to_number(tile_enum::TILE_ITEM_STAR): return take_star(in_tile);
        case to_number(tile_enum::TILE_ITEM_SUPER): return take_super(in_tile);
        case to_number(tile_enum::TILE_CANDY):
        case to_number(tile_enum::TILE_CHEESE):
        case to_number(tile_enum::TILE_BREAD):
            take_candy(in_tile);
            play_take_sound();
            return take_common_tail(in_tile);
        case to_number(tile_enum::TILE_ITEMBOX_THUNDER):
            take_item(in_tile, logic::item::item_enum::ITEM_THUNDER);
            return take_common_tail(in_tile);
        case to_number(tile_enum::TILE_ITEMBOX_BRIDGE):
            take_item(in_tile, logic::item::item_enum::ITEM_BRIDGE);
            return take_common_tail(in_tile);
        case to_number(tile_enum::TILE_ITEMBOX_FIREWORK):
            take_item(in_tile, logic::item::item_enum::ITEM_FIREWORK);
            return take_common_tail(in_tile);
        case to_number(tile_enum::TILE_BOX_GREENBEAR):
            take_dress(in_tile, GREEN_BEAR_SET);
            return take_common_tail(in_tile);
        case to_number(tile_enum::TILE_TICKET):
            take_ticket(in_tile);
            play_take_sound();
            check_show_help_popup(logic::help::help_enum::TYPE_TICKET, false);
            return take_common_tail(in_tile);
        case to_number(tile_enum::TILE_HP_SMALL):
        case to_number(tile_enum::TILE_HP_MANY):
            take_hp(in_tile);
            play_take_sound();
            return take_common_tail(in_tile);
        default: return false;
    }
}

// Shared ending of a pickup. The help tile is looked up by the tile's cell before the tile is
// removed, and auto_move() comes last, when the tile is out of the way. in_tile is used without a
// null test, so callers check it first; they also make their effects before this call, because
// those are given the tile.
bool stage_field::take_common_tail(obj::tile::tile* in_tile) {
    auto* board = tile_list();
    if (board) {
        board->check_break_help_tile(in_tile->array_pos_x(), in_tile->array_pos_y());
        if (auto* tiles = board->container_tiles()) tiles->remove_tile(in_tile->self<obj::tile::tile>(), true);
    }
    if (auto* heroine = hero()) heroine->auto_move();
    return true;
}

// Pays the gold, shows it and then removes the coin; removal comes last because the effects are
// still given the coin and its cell. With in_absorb the coin flies to in_destination, or to a spot
// beside the heroine, using in_seconds. Without it, both the destination and the time are ignored.
bool stage_field::take_coin(obj::tile::tile* in_coin, std::uint32_t in_gold, double in_seconds, bool in_absorb,
                            std::optional<logic::util::position> in_destination) {
    if (!in_coin) return false;
    add_gold(in_gold);
    auto* board = tile_list();
    const double board_y = board ? board->y() : 0;
    // An ordinary coin shows no number: with a normal value of 10, a coin worth 10 stays without
    // one and a coin worth 50 shows its amount.
    if (in_gold > game_data().normal_gold_value())
        if (auto* numbers = score_effect()) numbers->make_gold_effect(cell_of(*in_coin), in_gold, board_y);
    if (auto* coins = coin_effect()) {
        if (in_absorb) {
            logic::util::position to = in_destination.value_or(logic::util::position{});
            if (!in_destination)
                if (auto* heroine = hero())
                    to = {heroine->x() + COIN_DESTINATION_OFFSET, heroine->y() + COIN_DESTINATION_OFFSET};
            coins->make_effect_type1(in_coin, board_y, to, in_seconds);
        } else {
            coins->make_effect_type2(in_coin, board_y);
        }
    }
    if (board)
        if (auto* tiles = board->container_tiles()) tiles->remove_tile_totally(in_coin->self<obj::tile::tile>(), true);
    return true;
}

// Collects a coin met by a sweep or drawn in by absorption. Any tile that is not a coin is left
// alone with false, so callers may offer whatever they find. Unlike check_take_item(), it looks at
// the tile's own index, not at its root.
bool stage_field::take_coin_when_moving(obj::tile::tile* in_tile, bool in_absorb) {
    if (!in_tile) return false;
    const std::uint32_t kind = logic::coin::coin_enum::convert_type_from_tile_enum(to_number(in_tile->index()));
    if (logic::coin::coin_enum::TYPE_NONE == kind) return false;
    const std::uint32_t gold = logic::coin::local_data::getInstance().get_gold(kind);
    // Gives coins different flight times, so they need not arrive together. For a draw from 0 up
    // to, but not including, 1 the result runs from 0.5 to 1.4 in steps of 0.1: a draw of 0.37
    // makes 3.7 + 5 = 8.7, floored to 8, so 0.8 seconds.
    const double seconds = std::floor(rt::loop::current().rng().next() * 10 + 5) / 10;
    return take_coin(in_tile, gold, seconds, in_absorb, std::nullopt);
}

bool stage_field::take_ticket(obj::tile::tile* in_tile) {
    if (!in_tile) return false;
    if (auto* toast = remain_ui()) toast->show_take_ticket();
    if (auto* effects = tile_effect())
        effects->make_effect(in_tile, tile_enum::BREAK_TYPE_ETC, tile_enum::TILE_SPECIAL_TILE, false);
    auto& run = game_data();
    // The ticket is counted for this run. The tile is still on the board at this point and goes
    // with the caller's take_common_tail().
    run.set_earn_ticket(run.earn_ticket() + 1);
    return true;
}

bool stage_field::add_gold(std::uint32_t in_gold) {
    game_data().add_gold(in_gold);
    return true;
}

// Spends one charge, or answers false if none is left. The heroine shows what remains: with 2
// charges the first use shows 1 and the second hides the display.
bool stage_field::use_super_power() {
    auto& run = game_data();
    if (0 == run.super_power_remain_count()) return false;
    const std::uint32_t left = run.use_super_power();
    if (auto* heroine = hero()) {
        if (left > 0)
            heroine->set_count_super_power(left);
        else
            heroine->hide_super_power();
    }
    return true;
}

// The dice tile itself knows which kind it clears, so the cast has to succeed; if it fails, false
// comes back and the tile stays.
bool stage_field::take_make_empty_item(obj::tile::tile* in_tile) {
    auto* dice = dynamic_cast<obj::tile::tile_make_empty*>(in_tile);
    if (!dice) return false;
    if (auto* effects = tile_effect())
        effects->make_effect(in_tile, tile_enum::BREAK_TYPE_ETC, tile_enum::TILE_SPECIAL_TILE, false);
    // The kind is read from the dice while it is still on the board; take_common_tail() removes it
    // right after.
    if (auto* board = tile_list()) board->convert_same_type_to_empty_tile_start(dice->origin_convert_type());
    return take_common_tail(in_tile);
}

// Marks the booster as free and shows it in the item bar; removing the tile is left to the caller.
// The help prompt is asked for with force, so having been shown before does not hold it back.
bool stage_field::take_item(obj::tile::tile* in_tile, std::uint32_t in_item_type) {
    if (!in_tile) return false;
    check_show_help_popup(logic::help::help_enum::convert_item_type(in_item_type), true);
    logic::item::item_info_manager::getInstance().set_free(in_item_type, true);
    if (auto* bar = item_group()) {
        bar->refresh();
        bar->show();
    }
    if (auto* heroine = hero()) heroine->check_show_shield_item(false);
    return true;
}

bool stage_field::take_dress(obj::tile::tile* in_tile, std::uint32_t in_set_type) {
    if (!in_tile) return false;
    if (auto* effects = tile_effect())
        effects->make_effect(in_tile, tile_enum::BREAK_TYPE_ETC, tile_enum::TILE_SPECIAL_TILE, false);
    play_take_sound();
    logic::dress_room::full_set::full_set_manager::getInstance().set_trial(in_set_type);
    if (GREEN_BEAR_SET == in_set_type)
        if (auto* board = tile_list()) {
            auto& physics = board->util_physics();
            // Scaling all three values alike keeps the shape of the speed-up and only lowers it:
            // going from 400 to 800 at 100 per second takes 4 seconds, and going from 320 to 640
            // at 80 takes 4 as well.
            physics.set_tile_velocity(physics.tile_velocity() * GREEN_BEAR_SLOW_DOWN);
            physics.set_tile_velocity_end(physics.tile_velocity_end() * GREEN_BEAR_SLOW_DOWN);
            physics.set_tile_accel(physics.tile_accel() * GREEN_BEAR_SLOW_DOWN);
        }
    return true;
}

bool stage_field::take_hp(obj::tile::tile* in_tile) {
    if (!in_tile) return false;
    if (auto* effects = tile_effect())
        effects->make_effect(in_tile, tile_enum::BREAK_TYPE_ETC, tile_enum::TILE_SPECIAL_TILE, false);
    return true;
}

bool stage_field::take_candy(obj::tile::tile* in_tile) {
    if (!in_tile) return false;
    if (auto* effects = tile_effect())
        effects->make_effect(in_tile, tile_enum::BREAK_TYPE_ETC, tile_enum::TILE_SPECIAL_TILE, false);
    return true;
}

bool stage_field::take_fever_potion(obj::tile::tile* in_tile, std::uint32_t in_root_index) {
    if (!in_tile) return false;
    if (auto* effects = tile_effect())
        effects->make_effect(in_tile, tile_enum::BREAK_TYPE_ETC, tile_enum::TILE_SPECIAL_TILE, false);
    if (auto* gauge = fever_gauge()) gauge->add_gauge_using_item(in_root_index);
    return true;
}

// Tries to start a dash over the distance of the current star level and pays 300 gold if the dash
// is refused. Either way the star is taken off the board, but without take_common_tail(), so no
// help tile is checked and no auto_move() follows.
bool stage_field::take_star(obj::tile::tile* in_tile) {
    if (!in_tile || !brain_) return false;
    auto& run = game_data();
    using logic::score::score_enum;
    using logic::score::to_index;
    const bool dash = brain().start_tile_breaker_mode(
        false, false, true, true, false, logic::starmode::local_data::getInstance().get_distance(run.star_mode_level()),
        to_index(score_enum::TYPE_STAR_ONE_TILE),
        static_cast<std::int32_t>(to_index(score_enum::TYPE_STAR_DISTANCE_PER_FEVER_GAUGE_ADD)),
        to_index(score_enum::TYPE_DISTANCE));
    auto* board = tile_list();
    if (!dash) {
        // A sweep or fever runs already: the star pays gold instead.
        if (auto* numbers = score_effect(); numbers && board)
            numbers->make_gold_effect(logic::util::position(in_tile->array_pos_x(), in_tile->array_pos_y()),
                                      STAR_REFUSED_GOLD, board->y());
        // Paid even when the board or the number effect is missing; those two matter only for the
        // display.
        add_gold(STAR_REFUSED_GOLD);
    }
    if (board)
        if (auto* tiles = board->container_tiles()) tiles->remove_tile(in_tile->self<obj::tile::tile>(), true);
    // A refused star ends here: it neither shows the prompt nor raises the star level.
    if (!dash) return true;
    check_show_help_popup(logic::help::help_enum::TYPE_ITEM_STAR, false);
    // The level rises after the dash has taken its distance, so the gain counts from the next star
    // on. At max_level() it stays: with a maximum of 5, level 4 becomes 5 and level 5 remains 5.
    if (run.star_mode_level() < logic::starmode::local_data::getInstance().max_level())
        run.set_star_mode_level(run.star_mode_level() + 1);
    return true;
}

bool stage_field::take_super(obj::tile::tile* in_tile) {
    if (!in_tile) return false;
    // The tile may go first here because nothing below uses in_tile again.
    take_common_tail(in_tile);
    using logic::achievement::achievement_enum;
    logic::achievement::achievement_manager::getInstance().reserve_value_in_game(
        achievement_enum::TYPE_USE_ITEM_3X3, achievement_enum::CONDITION_USE_ITEM_3X3, 1);
    auto& run = game_data();
    // Charged before the display is updated, so the count shown includes the new charge.
    run.charge_super_power();
    if (auto* heroine = hero()) heroine->show_super_power(run.super_power_remain_count());
    return true;
}

// A random-item tile is never picked up: it blocks like an obstacle.
bool stage_field::take_random_item(obj::tile::tile*) { return false; }

}  // namespace stages::game
