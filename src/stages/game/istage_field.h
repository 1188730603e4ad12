#pragma once
// The game screen as the board, the figures and the HUD reach it; they are
// built and tested before the screen itself, which implements it.
#include <cstdint>
#include <optional>

#include "logic/help/help_enum.h"
#include "logic/util/position.h"

namespace rt {
class container;
}
namespace obj::tile {
class tile;
}
namespace obj::character::hero {
class ihero;
}
namespace obj::character::chaser {
class chaser;
}
namespace stages::game::effect {
class tile_effect;
class score_effect;
class coin_effect;
class attack_effect;
class gain_item_effect;
class dust;
class pet_effect;
class pop_effect;
}  // namespace stages::game::effect
namespace stages::game::tile {
class tile_list;
}
namespace obj::boss {
class boss_list;
}
namespace obj::character::runaway {
class runaway_list;
}
namespace obj::monster {
class monster_list;
}
namespace stages::game::game_ui::danger {
class danger_list;
}
namespace stages::game::game_ui::hud::top::remain_get_item {
class remain_group;
}
namespace stages::game::game_ui::hud::top {
class score_ui;
}
namespace stages::game::fever {
class fever_gauge;
}

namespace stages::game {

class ibrain;
class game_data;

class istage_field {
public:
    // The score of a break that belongs to no match kind.
    static constexpr std::int32_t NO_MATCH_KIND = -1;

    virtual ibrain& brain() = 0;
    virtual stages::game::game_data& game_data() = 0;
    // None until the heroine is made.
    virtual obj::character::hero::ihero* hero() = 0;
    // The board; none before the screen made it.
    virtual tile::tile_list* tile_list() = 0;
    // The pursuer behind the heroine; none before the screen made it.
    virtual obj::character::chaser::chaser* chaser() = 0;
    // The puff the heroine kicks up when she sets off; none before the screen made it.
    virtual stages::game::effect::dust* dust() = 0;
    // The first board or box tile in the heroine's way; none when her way is clear.
    virtual obj::tile::tile* find_collision_tile() = 0;
    // The boss of a boss stage and the runaway of a chase stage live in
    // these lists; none before the screen made them.
    virtual obj::boss::boss_list* boss_list() = 0;
    virtual obj::character::runaway::runaway_list* runaway_list() = 0;
    // The effect layers, made with the screen; none before.
    virtual effect::tile_effect* tile_effect() = 0;
    virtual effect::score_effect* score_effect() = 0;
    virtual effect::attack_effect* attack_effect() = 0;
    virtual effect::gain_item_effect* gain_item_effect() = 0;
    // The run's moving enemies and the HUD's column warnings; none before
    // the screen made them.
    virtual obj::monster::monster_list* monster_list() = 0;
    virtual game_ui::danger::danger_list* danger() = 0;
    // The pets' lock-on marks and bullets; none before the screen made it.
    virtual effect::pet_effect* pet_effect() = 0;
    // The layer of pictures that bounce in and fade; none before the screen made it.
    virtual effect::pop_effect* pop_effect() = 0;
    // Stops or restarts the run; a restart is refused while the item guide runs.
    virtual void set_is_pause(bool in_pause) = 0;
    // The mission targets of the top bar; none without a top bar.
    virtual game_ui::hud::top::remain_get_item::remain_group* remain_get_item_group() = 0;
    // The score box, which changes its frame with the top bar's layout;
    // none before the screen made it.
    virtual game_ui::hud::top::score_ui* score_ui() = 0;
    // The survival runs' fever bar; none before the screen made it.
    virtual fever::fever_gauge* fever_gauge() const = 0;
    // Shows the help of that type unless the player has seen it (or when
    // forced); false when nothing is shown.
    virtual bool check_show_help_popup(logic::help::help_type in_type, bool in_force) = 0;
    // One call per board row made, and per row dropped once the end is reserved.
    virtual void add_distance(std::int32_t in_rows) = 0;
    // The end test after a row was dropped: an empty board after the
    // reserved end ends the run; an arrival stage near its end starts its
    // last sweep. True when it acted.
    virtual bool check_game_end() = 0;
    // Points of a break; in_match_kind NO_MATCH_KIND for none.
    virtual bool add_score(std::uint32_t in_points, std::int32_t in_match_kind) = 0;
    virtual bool add_combo(std::uint32_t in_match_kind) = 0;
    // Points of a combo: to the run's combo score, then to its score.
    virtual bool add_combo_score(std::uint32_t in_score) = 0;
    // A collected mission tile (its root index); false when no target shows it.
    virtual bool add_get_tile_count(std::uint32_t in_tile_index, std::uint32_t in_count) = 0;
    // One move of the player's is spent; false without a move limit or with none left.
    virtual bool sub_move_count() = 0;
    // A coin taken from the board: its gold, its flight (seconds, towards the
    // heroine when absorbed, else to the destination when given).
    virtual bool take_coin(obj::tile::tile* in_coin, std::uint32_t in_gold, double in_seconds, bool in_absorb,
                           std::optional<logic::util::position> in_destination) = 0;
    // The heroine picks the tile up when she can; true when she did.
    virtual bool check_take_item(obj::tile::tile* in_tile) = 0;
    // One of the run's super-power breaks is spent; false when none was left.
    virtual bool use_super_power() = 0;
    // The background layer behind the board (the survival intro lies in
    // it); none before the screen made it.
    virtual rt::container* bg_scene() = 0;
    // The HUD layer, which the effects that fly over the HUD join; none
    // before the screen made it.
    virtual rt::container* ui_scene() = 0;
    // A background picture has loaded: the run start goes on.
    virtual bool complete_load_bg(std::int32_t in_world_level, std::int32_t in_survival_level) = 0;
    // The run's intro has loaded: the run start goes on.
    virtual bool complete_load_intro() = 0;
    // A full fever gauge may start the fever now: the run is starting, in
    // play or struggling.
    virtual bool check_start_fever() = 0;
    // The full fever gauge starts the fever.
    virtual void change_state_fever_start() = 0;
    // The board halts before a guide tile, and lets play go on once the
    // way is clear.
    virtual bool change_state_stop_near_guide() = 0;
    virtual bool change_state_play() = 0;
    // The heroine spends a one-tile shield on the wall in her cell: the
    // struggle gives way to the shield's break.
    virtual bool change_state_shield_one_tile() = 0;
    // The fast-up sweep starts now, unless a fever runs (false then).
    virtual bool start_fastup_mode() = 0;

protected:
    ~istage_field() = default;
};

}  // namespace stages::game
