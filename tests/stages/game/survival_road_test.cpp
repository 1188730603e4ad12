// The survival road in the whole program, end to end. Online: a returning
// player with stage 30 cleared, in a first season, taps the map's survival
// icon; the season's end is asked, the heroine walks over the bridge to the
// lobby; ready opens the survival start info, whose START spends a heart and
// sends the start with the survival level; the run is played until the
// chaser catches her, the one survival revival of the run is let go, the
// run is uploaded with the survival level and placed in a league, the
// placement comes from the popup queue, the result's league strip shows the
// player's row with the run's score, and top leads back to the lobby, whose
// standing shows that score. Offline the same road asks the server nothing
// and the server's side stays at zeros.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_end_data.h"
#include "logic/heart/heart_manager.h"
#include "logic/help/help_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/score/ranking_info.h"
#include "stages/game/game_data.h"
#include "stages/game/result/revival/chance_abstract.h"
#include "stages/game/result/survival/form_survival.h"
#include "stages/game/result/survival/record.h"
#include "stages/game/scene/chance_scene.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_play.h"
#include "stages/world/hud/survival_mode_icon.h"
#include "stages/world/stage_world.h"
#include "support/app/first_start_road.h"
#include "support/app/package_offer.h"
#include "support/app/past_stage_30.h"
#include "support/app/program_restart.h"
#include "support/app/run_hands.h"
#include "support/app/whole_program.h"
#include "support/game_server/player_answers.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/help/help.h"
#include "ui/popups/survival_ready/survival_ready.h"
#include "ui/popups/survival_set_league/survival_set_league.h"
#include "ui/popups/survival_start_info/survival_start_info.h"
#include "ui/ranking_survival/item.h"
#include "ui/ranking_survival/list.h"
#include "ui/ranking_survival/ranking_survival.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::run_hands;
using kolu_test::whole_program;
using stages::game::result::survival::form_survival;
using ui::popups::survival_ready::survival_ready;
using ui::popups::survival_set_league::survival_set_league;
using ui::popups::survival_start_info::survival_start_info;
using ui::ranking_survival::ranking_survival;

const std::string SURVIVAL_LEVEL = std::to_string(logic::game::game_connect_manager::STAGE_SURVIVAL_LV);

std::shared_ptr<stages::world::stage_world> the_map() {
    return whole_program::screen<stages::world::stage_world>(stage_enum::ID_WORLD);
}
template <class T>
bool on_layer_visible(common_lib::layer::layer_id in_layer) {
    auto popup = whole_program::on_layer<T>(in_layer);
    return popup && popup->visible();
}

// What the road saw on its way, for the two ways to compare.
struct road_seen {
    std::uint32_t hearts_before = 0;
    std::uint32_t hearts_after = 0;
    std::uint32_t score = 0;
    bool offered_revival = false;
    bool placed = false;
    // A placement still standing once the strip and buttons were ready.
    bool placed_later = false;
    std::shared_ptr<ranking_survival> strip;
    // The strip's rows and whether its login panel showed, read before top.
    std::vector<logic::score::ranking_info> strip_rows;
    bool strip_asks_to_connect = false;
    // The form's line of the place among all survival players, read with the strip.
    std::string form_place;
    // The lobby's standing after the run: group rank, world rank, best.
    std::string lobby_ranks[2];
    std::string lobby_best;
};

// From the map, calm, to the lobby reached again from the result's top.
void ride_the_road(whole_program& io_program, bool in_online, road_seen& out_seen) {
    auto* icon = the_map()->icon_survival_mode();
    ASSERT_TRUE(icon && icon->visible());
    io_program.tap(*icon);
    ASSERT_TRUE(io_program.run_until(
        [] {
            return stage_enum::ID_FIELD == whole_program::screens()->current_stage_id() &&
                   whole_program::shown_on<survival_ready>(layer_enum::LAYER_POPUP);
        },
        60 * 30))
        << "the survival stage, then the lobby; top " << run_hands::top_kind();
    auto lobby = whole_program::shown_on<survival_ready>(layer_enum::LAYER_POPUP);
    ASSERT_TRUE(io_program.run_until([&] { return lobby->ready_button()->btn()->enabled(); })) << "the season's end known";
    io_program.frames(30);
    kolu_test::save_screenshot(io_program.app().capture_stage(), in_online ? "survival_lobby_first.png" : "survival_lobby_first_offline.png");
    io_program.tap(*lobby->ready_button()->btn());

    std::shared_ptr<survival_start_info> info;
    ASSERT_TRUE(io_program.run_until(
        [&] { return nullptr != (info = whole_program::shown_on<survival_start_info>(layer_enum::LAYER_POPUP)); }, 600))
        << "the start info after the lobby's slide; top " << run_hands::top_kind();
    ASSERT_TRUE(io_program.run_until([&] { return info->start_button()->enabled() && 0 == info->tween_state(); }, 600));
    io_program.frames(30);
    out_seen.hearts_before = logic::heart::heart_manager::getInstance().heart();
    io_program.tap(*info->start_button()->button());
    const auto* play = &stages::game::state::state_play::getInstance();
    ASSERT_TRUE(io_program.run_until(
        [&] {
            run_hands(io_program).read_tip();
            auto screen = run_hands::field();
            return screen && screen->state_machine() && play == screen->state_machine()->current_state();
        },
        60 * 60))
        << "the survival run in play; top " << run_hands::top_kind();
    out_seen.hearts_after = logic::heart::heart_manager::getInstance().heart();
    EXPECT_TRUE(run_hands::field()->game_data().is_survival_mode());

    // A little running, some score, then the chaser catches her.
    io_program.frames(120);
    run_hands::field()->add_score(1234, -1);
    ASSERT_TRUE(run_hands::field()->set_game_end(logic::enums::DEAD_REASON_CHASER));
    auto* results = run_hands::field()->result_scene();
    ASSERT_TRUE(results);
    form_survival* form = nullptr;
    ASSERT_TRUE(io_program.run_until(
        [&] {
            run_hands(io_program).read_tip();
            auto* chances = run_hands::field()->chance_scene();
            auto offer = chances ? chances->revival() : nullptr;
            if (offer && offer->visible() && offer->is_built() && 0 == offer->tween_state() && offer->close_button() &&
                offer->close_button()->visible()) {
                out_seen.offered_revival = true;
                io_program.frames(30);
                io_program.tap(*offer->close_button());
            }
            form = results->result_survival();
            return form && form->visible();
        },
        60 * 60))
        << "the survival result form; top " << run_hands::top_kind();
    out_seen.score = static_cast<std::uint32_t>(run_hands::field()->game_data().game_end_data().total_score());

    // Online, the placement from the popup queue, confirmed.
    if (in_online) {
        std::shared_ptr<survival_set_league> placement;
        ASSERT_TRUE(io_program.run_until(
            [&] {
                return nullptr !=
                       (placement = whole_program::shown_on<survival_set_league>(layer_enum::LAYER_POPUP_TOP));
            },
            60 * 30))
            << "the placement; top " << run_hands::top_kind();
        out_seen.placed = true;
        io_program.frames(20);
        io_program.tap(*placement->confirm_button());
        ASSERT_TRUE(io_program.run_until([] { return !on_layer_visible<survival_set_league>(layer_enum::LAYER_POPUP_TOP); }));
    }
    // The strip and the form's buttons.
    ASSERT_TRUE(io_program.run_until(
        [&] {
            out_seen.strip = whole_program::shown_on<ranking_survival>(layer_enum::LAYER_POPUP);
            return out_seen.strip && form->top_button() && form->top_button()->btn()->enabled() &&
                   form->top_button()->visible();
        },
        60 * 30))
        << "the strip and the form's buttons; top " << run_hands::top_kind();
    out_seen.placed_later = nullptr != whole_program::shown_on<survival_set_league>(layer_enum::LAYER_POPUP_TOP);
    io_program.frames(60);
    kolu_test::save_screenshot(io_program.app().capture_stage(), in_online ? "survival_result.png" : "survival_result_offline.png");

    if (out_seen.strip->row_list()) out_seen.strip_rows = out_seen.strip->row_list()->rows();
    out_seen.strip_asks_to_connect = out_seen.strip->connect() && out_seen.strip->connect()->visible();
    out_seen.form_place = form->record_lines()->txt_rank()->text();
    io_program.tap(*form->top_button()->btn());
    ASSERT_TRUE(io_program.run_until(
        [&] { return nullptr != (lobby = whole_program::shown_on<survival_ready>(layer_enum::LAYER_POPUP)); }, 60 * 30))
        << "top leads to the lobby; top " << run_hands::top_kind();
    io_program.frames(60);
    out_seen.lobby_ranks[0] = lobby->stat_widget()->value(0).text();
    out_seen.lobby_ranks[1] = lobby->stat_widget()->value(1).text();
    out_seen.lobby_best = lobby->stat_widget()->value(2).text();
    kolu_test::save_screenshot(io_program.app().capture_stage(), in_online ? "survival_lobby.png" : "survival_lobby_offline.png");
}

std::string thousands(std::uint32_t in_value) {
    std::string digits = std::to_string(in_value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

class survival_road_test : public kolu_test::past_stage_30_online_test {
protected:
    // In a first season, the random box lesson seen too.
    void log_in_past_stage_30() {
        past_stage_30_online_test::log_in_past_stage_30({logic::help::help_enum::TYPE_RANDOM_BOX});
    }
    std::size_t sent(const char* in_packet) const { return server->received(in_packet).size(); }
};

TEST_F(survival_road_test, online_a_first_season_run_goes_from_the_map_icon_to_the_league_and_back_to_the_lobby) {
    ASSERT_NO_FATAL_FAILURE(log_in_past_stage_30());
    EXPECT_EQ(0, players_.survival().of(uid_).league) << "a first season";
    road_seen seen;
    ASSERT_NO_FATAL_FAILURE(ride_the_road(program, true, seen));

    EXPECT_LE(1u, sent("survival_get_end_time_req"));
    ASSERT_LE(1u, sent("game_start_req"));
    EXPECT_EQ(SURVIVAL_LEVEL, server->received("game_start_req").back().field("stage_lv").value_or(""));
    EXPECT_EQ(seen.hearts_before - 1, seen.hearts_after) << "START spends a heart";
    EXPECT_TRUE(seen.offered_revival) << "the run's one survival revival";
    ASSERT_LE(1u, sent("game_end_req"));
    const auto upload = server->received("game_end_req").back();
    EXPECT_EQ(SURVIVAL_LEVEL, upload.field("stage_lv").value_or(""));
    EXPECT_LE(1234u, seen.score);
    EXPECT_EQ(std::to_string(seen.score), upload.field("score").value_or(""));
    EXPECT_LE(1u, sent("survival_set_league_req"));
    EXPECT_TRUE(seen.placed) << "the placement from the popup queue";
    EXPECT_FALSE(seen.placed_later) << "one placement";
    const auto placed = players_.survival().of(uid_);
    EXPECT_LT(0, placed.league) << "placed in a league";
    EXPECT_EQ(static_cast<std::int64_t>(seen.score), placed.score);

    // The strip's league tab: the player's own row with the run's score.
    bool mine = false;
    for (const auto& row : seen.strip_rows)
        if (row.uid() == uid_) {
            mine = true;
            EXPECT_EQ(seen.score, static_cast<std::uint32_t>(row.score()));
        }
    EXPECT_TRUE(mine) << "the player's row in the league strip";
    EXPECT_EQ(logic::lang::text_of(logic::lang::lang_enum::TXT_TOTAL_RANK) + " 100%", seen.form_place)
        << "placed after the form showed: first of the one player counted";
    EXPECT_EQ(thousands(seen.score), seen.lobby_best) << "the lobby's standing agrees";
    EXPECT_EQ(0u, seen.lobby_ranks[0].rfind("1", 0)) << seen.lobby_ranks[0] << ": first in its group, alone";
}

class survival_offline_road_test : public kolu_test::past_stage_30_offline_test {};

TEST_F(survival_offline_road_test, offline_the_same_road_runs_with_zeros_from_the_servers_side) {
    ASSERT_TRUE(kolu_test::first_start_road(*program_).to_world_map());
    seed_past_stage_30({logic::help::help_enum::TYPE_RANDOM_BOX});
    kolu_test::restart_program(program_);
    ASSERT_TRUE(run_hands(*program_).log_in_again());
    kolu_test::close_package_offer(*program_);
    ASSERT_TRUE(program_->run_until([] { return !run_hands::top_popup<ui::popup::gpu::popup>(); }))
        << "top " << run_hands::top_kind();
    road_seen seen;
    ASSERT_NO_FATAL_FAILURE(ride_the_road(*program_, false, seen));
    EXPECT_EQ(seen.hearts_before - 1, seen.hearts_after) << "START spends a heart offline too";
    EXPECT_TRUE(seen.offered_revival);
    EXPECT_FALSE(seen.placed_later) << "no league offline";
    EXPECT_TRUE(seen.strip_rows.empty()) << "offline: the login panel, no rows";
    EXPECT_TRUE(seen.strip_asks_to_connect);
    for (const auto& rank : seen.lobby_ranks) EXPECT_EQ(0u, rank.rfind("-", 0)) << rank << ": no rank offline";
    EXPECT_EQ(logic::lang::text_of(logic::lang::lang_enum::TXT_TOTAL_RANK) + " ??", seen.form_place);
    EXPECT_EQ(thousands(seen.score), seen.lobby_best) << "the device's best";
}

}  // namespace
