#pragma once
// Runs on the real game screen for the play states' tests: the game
// screen's run fixture with two chapters of our own beside the shipped ones
// (an open road of empty cells, and a road of one creature kind that blocks
// her everywhere), stage records that use them, and the run's states
// sampled after every frame as an ordered list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/world_tables_fixture.h"
#include "runtime/codec/json_codec.h"
#include "stages/game/brain.h"
#include "stages/game/chapter/local_data.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/ready/chase/state_ready_chase_kolu_run.h"
#include "stages/game/state/ready/chase/state_ready_chase_running_appear.h"
#include "stages/game/state/ready/chase/state_ready_chase_zizi_idle.h"
#include "stages/game/state/ready/chase/state_ready_chase_zizi_run.h"
#include "stages/game/state/ready/chase/state_ready_chase_zizi_surprise.h"
#include "stages/game/state/ready/state_item_appear.h"
#include "stages/game/state/ready/state_ready_backstep.h"
#include "stages/game/state/ready/state_ready_chaser_appear.h"
#include "stages/game/state/ready/state_ready_run.h"
#include "stages/game/state/ready/state_ready_running_appear.h"
#include "stages/game/state/ready/state_ready_survival.h"
#include "stages/game/state/ready/state_ready_survival_bridge_walk.h"
#include "stages/game/state/ready/state_start.h"
#include "stages/game/state/fastup/state_fastup.h"
#include "stages/game/state/fastup/state_fastup_end.h"
#include "stages/game/state/state_charge.h"
#include "stages/game/state/state_play.h"
#include "stages/game/state/state_shield.h"
#include "stages/game/state/state_shield_card.h"
#include "stages/game/state/state_shield_one_tile.h"
#include "stages/game/state/state_struggle.h"
#include "stages/game/state/tile_breaker/state_tile_breaker.h"
#include "stages/game/state/time_stop/state_time_stop.h"
#include "stages/game/state/time_stop/state_time_stop_end.h"
#include "stages/game/stage_field/run_fixture.h"
#include "support/world_art.h"

namespace play_test {

using play_state = stages::game::brain::play_state;

// The states' names, for readable sequences.
inline std::string name_of(const play_state* in_state) {
    namespace ready = stages::game::state::ready;
    namespace chase = stages::game::state::ready::chase;
    const std::pair<const play_state*, const char*> names[] = {
        {&ready::state_ready_chaser_appear::getInstance(), "chaser appear"},
        {&ready::state_ready_running_appear::getInstance(), "running appear"},
        {&ready::state_ready_run::getInstance(), "run"},
        {&ready::state_ready_backstep::getInstance(), "backstep"},
        {&ready::state_item_appear::getInstance(), "item appear"},
        {&ready::state_start::getInstance(), "start"},
        {&ready::state_ready_survival_bridge_walk::getInstance(), "bridge walk"},
        {&ready::state_ready_survival::getInstance(), "survival wait"},
        {&chase::state_ready_chase_zizi_idle::getInstance(), "zizi idle"},
        {&chase::state_ready_chase_zizi_surprise::getInstance(), "zizi surprise"},
        {&chase::state_ready_chase_zizi_run::getInstance(), "zizi run"},
        {&chase::state_ready_chase_running_appear::getInstance(), "chase running appear"},
        {&chase::state_ready_chase_kolu_run::getInstance(), "kolu run"},
        {&stages::game::state::state_play::getInstance(), "play"},
        {&stages::game::state::state_struggle::getInstance(), "struggle"},
        {&stages::game::state::state_shield::getInstance(), "shield"},
        {&stages::game::state::state_shield_one_tile::getInstance(), "shield one tile"},
        {&stages::game::state::state_shield_card::getInstance(), "shield card"},
        {&stages::game::state::state_charge::getInstance(), "charge"},
        {&stages::game::state::time_stop::state_time_stop::getInstance(), "time stop"},
        {&stages::game::state::time_stop::state_time_stop_end::getInstance(), "time stop end"},
        {&stages::game::state::fastup::state_fastup::getInstance(), "fastup"},
        {&stages::game::state::fastup::state_fastup_end::getInstance(), "fastup end"},
        {&stages::game::state::tile_breaker::state_tile_breaker::getInstance(), "tile breaker"},
    };
    for (const auto& [state, name] : names)
        if (state == in_state) return name;
    return in_state ? "another state" : "none";
}

class play_fixture : public field_test::run_fixture {
public:
    using run_fixture::run_fixture;

    // Empty cells only: nothing ever stands in her way.
    static constexpr std::uint32_t OPEN_ROAD = 901;
    // Every cell holds the first creature kind: she is blocked at once.
    static constexpr std::uint32_t ONE_KIND = 902;

    void SetUp() override {
        field_test::run_fixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(load_own_chapters());
    }

    // A stage record of that base type over one of our chapters.
    static std::string stage_row(std::uint32_t in_base_type, std::uint32_t in_chapter) {
        return R"({"i": 9001, "n": "test", "b": )" + std::to_string(in_base_type) +
               R"(, "t": 0, "s1": 600, "s2": 1000, "s3": 1500, "c": ")" + std::to_string(in_chapter) +
               R"(", "c_n": 100, "c_f": 200, "c_t": 10})";
    }

    static stages::game::brain::play_state_machine& machine() { return *screen()->state_machine(); }
    static play_state* current() {
        auto* s = screen();
        auto* m = s ? s->state_machine() : nullptr;
        return m ? m->current_state() : nullptr;
    }

    // The states the run passes through, one entry per change, sampled
    // after every frame until in_last is current (or the frames run out).
    std::vector<std::string> states_until(const play_state* in_last, int in_frames = 1200) {
        std::vector<std::string> seen;
        const auto note = [&] {
            const std::string now = name_of(current());
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        };
        note();
        for (int i = 0; i < in_frames && current() != in_last; ++i) {
            phone_.frame();
            note();
        }
        return seen;
    }
    // Frames until the state changes; how many it took.
    int frames_in_state() {
        const play_state* was = current();
        int count = 0;
        while (count < 2000 && current() == was) {
            phone_.frame();
            ++count;
        }
        return count;
    }

protected:
    // A chapter of our own: no walls, no enemies, those creature flags.
    static rt::json_value chapter(std::uint32_t in_index, const char* in_tiles, std::uint32_t in_dist = 200,
                                  std::uint32_t in_speed = 120) {
        const std::string speed = std::to_string(in_speed);
        return rt::json_codec::parse(R"({"index": )" + std::to_string(in_index) + R"(, "name": "test", "dist": )" +
                                     std::to_string(in_dist) + R"(, "speed_start": )" + speed +
                                     R"(, "speed_end": )" + speed + R"(, "clear": 0, "tile": ")" + in_tiles +
                                     R"(", "wall": {"max": 0}, "monster": {"max": 0}})")
            .value;
    }
    // The shipped chapters with ours beside them (and any more given).
    bool load_own_chapters(const std::vector<rt::json_value>& in_more = {}) {
        rt::json_value rows = rt::json_codec::parse(kolu_test::shipped_table("data.json")).value;
        rows.push_back(chapter(OPEN_ROAD, "0,0,0,0,0,0,0"));
        rows.push_back(chapter(ONE_KIND, "1,0,0,0,0,0,0"));
        for (const auto& row : in_more) rows.push_back(row);
        auto& table = stages::game::chapter::local_data::getInstance();
        table.reset_load();
        const bool plain = conf::is_debug() && !conf::is_mobile();
        kolu_test::resource_dirs::write(
            dirs_.cache() / (std::string(stages::game::chapter::local_data::FILENAME) + (plain ? ".json" : "_e.json")),
            kolu_test::table_file_text(rt::json_codec::write(rows).value_or("[]")));
        return kolu_test::load_table(table);
    }
};

}  // namespace play_test
