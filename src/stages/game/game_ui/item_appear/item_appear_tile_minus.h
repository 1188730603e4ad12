#pragma once
// The tile-minus item's turn: its card gives way to the tile kind banned
// for this run, which then bursts.
#include <memory>
#include <vector>

#include "runtime/anim/delayed_call.h"
#include "stages/game/game_ui/item_appear/item_appear_abstract.h"

namespace obj::tile {
class tile;
}

namespace stages::game::game_ui::item_appear {

class item_appear_tile_minus : public item_appear_abstract {
public:
    static constexpr double STEP_SECONDS = 0.5;
    static constexpr std::uint32_t BURST_BREAK_TYPE = 3;

    explicit item_appear_tile_minus(item_appear_group& in_owner);

    // Waits a moment, shows the banned tile, bursts it, then completes. True.
    bool appear_ani() override;
    bool clear() override;

    // The banned tile shown in the card's place; none when the stage has no
    // such kind.
    const std::shared_ptr<obj::tile::tile>& ban_tile() const { return ban_tile_; }

private:
    void show_ban_tile();
    void burst_ban_tile();
    void after_step(void (item_appear_tile_minus::*in_next)());
    void remove_tiles();

    std::vector<std::shared_ptr<obj::tile::tile>> tiles_;
    std::shared_ptr<obj::tile::tile> ban_tile_;
    rt::delayed_call_handle step_;
};

}  // namespace stages::game::game_ui::item_appear
