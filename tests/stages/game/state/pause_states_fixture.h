#pragma once
// The time-stop, bridge and guide-stop states on the real game screen: the
// play states' fixture with these states named in the sampled sequences,
// a run opened into play, and boosters to hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/item/item_manager.h"
#include "logic/tile/tile_enum.h"
#include "obj/tile/logic/tile_generator.h"
#include "obj/tile/tile.h"
#include "stages/game/state/play_fixture.h"
#include "stages/game/state/state_build_bridge.h"
#include "stages/game/state/state_play.h"
#include "stages/game/state/state_stop_near_guide.h"
#include "stages/game/state/time_stop/state_time_stop.h"
#include "stages/game/state/time_stop/state_time_stop_end.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_physics.h"

namespace pause_states_test {

using play_state = stages::game::brain::play_state;
using stages::game::state::state_build_bridge;
using stages::game::state::state_play;
using stages::game::state::state_stop_near_guide;
using stages::game::state::time_stop::state_time_stop;
using stages::game::state::time_stop::state_time_stop_end;

inline std::string name_of(const play_state* in_state) {
    if (in_state == &state_time_stop::getInstance()) return "time stop";
    if (in_state == &state_time_stop_end::getInstance()) return "time stop end";
    if (in_state == &state_build_bridge::getInstance()) return "bridge";
    if (in_state == &state_stop_near_guide::getInstance()) return "guide stop";
    return play_test::name_of(in_state);
}

class pause_states_fixture : public play_test::play_fixture {
protected:
    void open_in_play(std::uint32_t in_chapter) {
        ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, in_chapter)));
        ASSERT_EQ("play", states_until(&state_play::getInstance()).back());
    }
    // The states passed through, one entry per change, until in_last is
    // current or the frames run out.
    std::vector<std::string> sequence_until(const play_state* in_last, int in_frames = 1200) {
        std::vector<std::string> seen{name_of(current())};
        for (int i = 0; i < in_frames && current() != in_last; ++i) {
            phone_.frame();
            const std::string now = name_of(current());
            if (seen.back() != now) seen.push_back(now);
        }
        return seen;
    }
    // Frames run while the current state stays.
    int frames_while_current() {
        const play_state* was = current();
        int count = 0;
        while (count < 3000 && current() == was) {
            phone_.frame();
            ++count;
        }
        return count;
    }
    // A booster used as the item bar uses it: free this once.
    static bool use_booster(std::uint32_t in_type) {
        logic::item::item_info_manager::getInstance().set_free(in_type, true);
        return logic::item::item_manager::getInstance().use_item(in_type);
    }
    static stages::game::tile::tile_list& board() { return *screen()->tile_list(); }
    static stages::game::tile::container::container_tiles& grid() { return *board().container_tiles(); }
    static stages::game::tile::util::util_physics& physics() { return board().util_physics(); }
    // Makes sure the board has that row, and lays a tile of that index on the cell.
    static std::shared_ptr<obj::tile::tile> lay(int in_col, int in_row, std::uint32_t in_index) {
        while (static_cast<int>(grid().length()) <= in_row)
            grid().push_row(obj::tile::logic::tile_row(logic::tile::tile_enum::TILE_MAX_COL));
        grid().remove_tile_totally_by_index(in_col, in_row, false);
        return grid().make_tile(in_col, in_row, logic::tile::to_tile_index(in_index));
    }
};

}  // namespace pause_states_test
