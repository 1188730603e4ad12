#pragma once
// The game screen as the board, the figures and the HUD reach it; they are
// built and tested before the screen itself, which implements it.
#include <cstdint>
#include <optional>

#include "logic/help/help_enum.h"
#include "logic/util/position.h"

namespace obj::tile {
class tile;
}
namespace obj::character::hero {
class ihero;
}
namespace stages::game::effect {
class tile_effect;
class score_effect;
class coin_effect;
class attack_effect;
class gain_item_effect;
}  // namespace stages::game::effect
namespace stages::game::tile {
class tile_list;
}
namespace stages::game::game_ui::hud::top::remain_get_item {
class remain_group;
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
    // The effect layers, made with the screen; none before.
    virtual effect::tile_effect* tile_effect() = 0;
    virtual effect::score_effect* score_effect() = 0;
    virtual effect::attack_effect* attack_effect() = 0;
    virtual effect::gain_item_effect* gain_item_effect() = 0;
    // The mission targets of the top bar; none without a top bar.
    virtual game_ui::hud::top::remain_get_item::remain_group* remain_get_item_group() = 0;
    // Shows the help of that type unless the player has seen it (or when
    // forced); false when nothing is shown.
    virtual bool check_show_help_popup(logic::help::help_type in_type, bool in_force) = 0;
    // One call per board row made, and per row dropped once the end is reserved.
    virtual void add_distance(std::int32_t in_rows) = 0;
    // Points of a break; in_match_kind NO_MATCH_KIND for none.
    virtual bool add_score(std::uint32_t in_points, std::int32_t in_match_kind) = 0;
    virtual bool add_combo(std::uint32_t in_match_kind) = 0;
    // A collected mission tile (its root index); false when no target shows it.
    virtual bool add_get_tile_count(std::uint32_t in_tile_index, std::uint32_t in_count) = 0;
    // One move of the player's is spent.
    virtual void sub_move_count() = 0;
    // A coin taken from the board: its gold, its flight (seconds, towards the
    // heroine when absorbed, else to the destination when given).
    virtual bool take_coin(obj::tile::tile* in_coin, std::uint32_t in_gold, double in_seconds, bool in_absorb,
                           std::optional<logic::util::position> in_destination) = 0;
    // The heroine picks the tile up when she can; true when she did.
    virtual bool check_take_item(obj::tile::tile* in_tile) = 0;
    // One of the run's super-power breaks is spent.
    virtual void use_super_power() = 0;

protected:
    ~istage_field() = default;
};

}  // namespace stages::game
