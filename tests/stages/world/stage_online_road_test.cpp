// A stage played online, the whole program against the stand-in game
// server's player record with nothing scripted: a returning player logs in
// to the world map, starts its first stage, plays it to the success form
// with a player who reads the board, and goes back to the map, which shows
// the stars. Every request of that road has its answer (none is refused),
// and the server's record holds what the run booked. Then the same road
// with a server that keeps failing the run's start or its upload.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_end_data.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/save_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/user/user_data.h"
#include "stages/game/brain.h"
#include "stages/game/game_data.h"
#include "stages/game/result/success/form_success.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/state_result.h"
#include "stages/login/stage_login.h"
#include "stages/world/stage_world.h"
#include "stages/world/worldmap/stage_btn/btn_obj.h"
#include "stages/world/worldmap/stage_btn/play_stage.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"
#include "stages/world/worldmap/worldmap.h"
#include "support/app/common_notice.h"
#include "support/app/online_program.h"
#include "support/game/board_player.h"
#include "support/game/lesson_player.h"
#include "tutorial/logic/tutorial_manager.h"
#include "support/game_server/player_answers.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/help/help.h"
#include "ui/popups/network_error/network_error.h"
#include "ui/popups/start_info/btn_start.h"
#include "ui/popups/start_info/start_info.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_btn.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::game_server_answer;
using kolu_test::whole_program;

class stage_online_road_test : public kolu_test::online_program_test {
protected:
    // A seed on which the board-reading player reaches the goal.
    static constexpr std::uint64_t RUN_SEED = 4;

    void SetUp() override {
        start_online();
        // Only the record and the server's items answer: anything else is
        // refused, and named on standard error.
        server->set_default_answer(game_server_answer::error(404));
        server->keep_items();
        players_.install(*server, [this](const kolu_test::game_server_request& in_request, const std::string&) {
            std::lock_guard lock(answered_mutex_);
            ++answered_[in_request.packet];
        });
    }
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program.frames(2);
        // The server calls the record until it stops.
        server->stop();
    }

    // A returning player with a name, known to the server.
    void log_in_to_the_map() {
        uid_ = online_program_test::log_in_to_the_map(players_);
        ASSERT_FALSE(uid_.empty());
    }

    // Stage 1's START on the map, through the start information and its
    // first-time tips, until the run starts.
    void start_the_first_stage() {
        auto* marker = world()->get_worldmap()->play_stage_btn();
        ASSERT_TRUE(program.run_until([&] { return marker->visible() && marker->plate()->visible(); }));
        int starts = 0;
        // The run is drawn from a seed of its own: how many frames the
        // answers took over the socket before it must not change the board.
        auto start_sub = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_START,
                                                                            [&](rt::event&) {
                                                                                ++starts;
                                                                                rt::loop::current().rng().seed(RUN_SEED);
                                                                            });
        program.frames(60);
        program.tap(*marker->plate());
        using info = ui::popups::start_info::start_info;
        ASSERT_TRUE(program.run_until([] { return whole_program::popped_in<info>(layer_enum::LAYER_POPUP); }));
        auto popup = whole_program::on_layer<info>(layer_enum::LAYER_POPUP);
        program.frames(40);
        program.tap(*popup->start_button()->button());
        program.frames(40);
        program.tap(*popup->start_button()->button());
        using tip_popup = ui::popups::help::help;
        for (int tip = 0; tip < 8 && 0 == starts; ++tip) {
            if (!program.run_until([&] { return 0 < starts || whole_program::popped_in<tip_popup>(layer_enum::LAYER_POPUP); }))
                break;
            if (0 < starts) break;
            program.frames(60);
            program.tap(*whole_program::on_layer<tip_popup>(layer_enum::LAYER_POPUP)->confirm());
            program.frames(30);
        }
        ASSERT_TRUE(program.run_until([&] { return 0 < starts; }));
    }

    // The game screen's run played until its result, by a player who reads
    // the board every tenth of a second and confirms the tips that pause
    // the run. The stars and the upload's gold are taken before the screen
    // goes, which resets the run's record.
    void play_to_the_success_form() {
        ASSERT_TRUE(program.run_until([] { return stage_enum::ID_FIELD == whole_program::screens()->current_stage_id(); }));
        field_ = whole_program::screen<stages::game::stage_field>(stage_enum::ID_FIELD);
        ASSERT_TRUE(field_);
        using ui::popups::common::common_popup;
        kolu_test::board_player player(program.app(), *field_);
        // The first stage plays as the opening lesson.
        kolu_test::lesson_player pupil(program.app(), player);
        const auto* result = &stages::game::state::game_end::state_result::getInstance();
        using tip_popup = ui::popups::help::help;
        ASSERT_TRUE(program.run_until(
            [&] {
                auto* machine = field_->state_machine();
                if (machine && result == machine->current_state()) return true;
                if (whole_program::popped_in<tip_popup>(layer_enum::LAYER_HELP)) {
                    program.tap(*whole_program::on_layer<tip_popup>(layer_enum::LAYER_HELP)->confirm());
                } else if (tutorial::logic::tutorial_manager::getInstance().is_playing() &&
                           whole_program::popped_in<common_popup>(layer_enum::LAYER_COMMON_POPUP)) {
                    // A message over the lesson (a given-up upload, then the
                    // queue it lets out) is read first.
                    told_.push_back(kolu_test::confirm_common_notice(program));
                } else if (machine && 0 == program.app().frame_count() % 6 && !pupil.act())
                    if (auto move = player.pick()) player.play(*move);
                return false;
            },
            60 * 240))
            << "the run ends";
        const auto& outcome = field_->game_data().game_end_data();
        ASSERT_EQ(0u, outcome.fail_reason());
        won_ = outcome.star_count();
        ASSERT_LE(1u, won_);
        ASSERT_TRUE(program.run_until([&] { return !server->received("game_end_req").empty(); }));
        gold_won_ = server->received("game_end_req")[0].field("gold").value_or("");
        form_ = field_->result_scene()->result_success();
        ASSERT_TRUE(form_);
    }

    // The success form's close, then the map with the stage's stars.
    void close_to_the_map() {
        program.tap(*form_->close_button());
        ASSERT_TRUE(map_shown());
        auto button = world()->get_worldmap()->get_stage_btn(101);
        ASSERT_TRUE(button);
        EXPECT_EQ(won_, button->star_count());
        program.frames(60);
    }

    static bool network_error_shown() {
        using ui::popups::network_error::network_error;
        const auto error = whole_program::on_layer<network_error>(layer_enum::LAYER_ERROR_POPUP);
        return error && error->visible();
    }

    // The requests that no one answered.
    std::vector<std::string> refused() {
        std::lock_guard lock(answered_mutex_);
        std::vector<std::string> names;
        for (const auto& request : server->received()) {
            const bool items = request.packet.find("item") != std::string::npos;
            if (!items && !answered_.count(request.packet)) names.push_back(request.packet);
        }
        return names;
    }

    kolu_test::player_answers players_{conf::CURRENT_VERSION};
    std::mutex answered_mutex_;
    std::map<std::string, int> answered_;
    std::string uid_;
    std::shared_ptr<stages::game::stage_field> field_;
    stages::game::result::success::form_success* form_ = nullptr;
    std::uint32_t won_ = 0;
    std::string gold_won_;
    // The messages read, in order.
    std::vector<std::string> told_;
};

TEST_F(stage_online_road_test, the_first_stage_is_played_online_from_the_map_to_its_success_form_and_back) {
    ASSERT_NO_FATAL_FAILURE(log_in_to_the_map());
    ASSERT_NO_FATAL_FAILURE(start_the_first_stage());
    ASSERT_NO_FATAL_FAILURE(play_to_the_success_form());

    // The success form leads back to the map, which shows the stars.
    ASSERT_TRUE(program.run_until([&] { return form_->visible() && form_->did_complete_ani(); }));
    EXPECT_FALSE(network_error_shown()) << "a request of the run was resent behind it";
    // The tutorial's end tells what it asked the server to pay, once.
    EXPECT_NE(std::string::npos, kolu_test::confirm_common_notice(program).find("30"));
    ASSERT_NO_FATAL_FAILURE(close_to_the_map());
    EXPECT_FALSE(whole_program::popped_in<ui::popups::common::common_popup>(layer_enum::LAYER_COMMON_POPUP));

    // Every request of the road had an answer; the run went up as one
    // upload (a resend of a slow answer keeps its id, and the server books
    // it once).
    EXPECT_EQ(std::vector<std::string>{}, refused());
    const auto ends = server->received("game_end_req");
    ASSERT_FALSE(ends.empty());
    for (const auto& end : ends) EXPECT_EQ(ends[0].field("unique_str"), end.field("unique_str"));
    EXPECT_FALSE(server->received("stage_play_count_get_req").empty()) << "the start information asks the stage's plays";
    const auto kept = players_.find(uid_);
    ASSERT_TRUE(kept);
    ASSERT_EQ(1u, kept->progress.stages.count(1));
    EXPECT_EQ(static_cast<std::int64_t>(won_), kept->progress.stages.at(1).star);
    const auto* record = logic::stage_data::info::stage_info_manager::getInstance().get_data_using_level(1, 0);
    ASSERT_TRUE(record);
    EXPECT_EQ(static_cast<std::int64_t>(record->my_best_score()), kept->progress.stages.at(1).score);
    EXPECT_EQ(gold_won_, kept->progress.gold);
    EXPECT_EQ(static_cast<std::int64_t>(server->received("game_start_req").size()), kept->progress.play_count);
    // The money came back from the server's record after the run.
    EXPECT_EQ(gold_won_, std::to_string(static_cast<long long>(logic::user::user_data::getInstance().gold())));
}

// The server keeps refusing the start: it is tried three times and given
// up, and the player told with a popup whose button leads back to the map.
TEST_F(stage_online_road_test, a_start_the_server_keeps_refusing_is_given_up_and_the_player_goes_back_to_the_map) {
    server->set_answer("game_start_req", game_server_answer::error(500));
    ASSERT_NO_FATAL_FAILURE(log_in_to_the_map());
    ASSERT_NO_FATAL_FAILURE(start_the_first_stage());
    using ui::popups::common::common_popup;
    ASSERT_TRUE(program.run_until([] { return whole_program::popped_in<common_popup>(layer_enum::LAYER_COMMON_POPUP); },
                                  2400));
    EXPECT_EQ(3u, server->received("game_start_req").size());
    EXPECT_FALSE(network_error_shown()) << "the resends do not stand over the run";
    // Once the game screen has loaded, the popup's button leaves the run.
    ASSERT_TRUE(program.run_until([] {
        const auto field = whole_program::screen<stages::game::stage_field>(stage_enum::ID_FIELD);
        return stage_enum::ID_FIELD == whole_program::screens()->current_stage_id() && field &&
               common_lib::stage::stage_abstract::COMPLETE_LOAD == field->loading_state();
    }));
    ASSERT_TRUE(whole_program::popped_in<common_popup>(layer_enum::LAYER_COMMON_POPUP));
    program.tap(*whole_program::on_layer<common_popup>(layer_enum::LAYER_COMMON_POPUP)->button_of(common_popup::BTN_CONFIRM));
    ASSERT_TRUE(map_shown());
    program.frames(60);
    EXPECT_EQ(3u, server->received("game_start_req").size()) << "nothing is resent afterwards";
    EXPECT_TRUE(server->received("game_end_req").empty()) << "the run was left, not ended";
}

// The server keeps cutting the run's upload off: it is given up, the
// player told, and the success form stays usable and leads back to the
// map. The stars stay on the device; the run's end is kept, with its
// identity, for the next login, and its gold is the server's to book then,
// once.
TEST_F(stage_online_road_test, an_upload_the_server_keeps_cutting_off_is_given_up_and_the_run_kept_on_the_device) {
    server->set_answer("game_end_req", game_server_answer::cut_off());
    ASSERT_NO_FATAL_FAILURE(log_in_to_the_map());
    ASSERT_NO_FATAL_FAILURE(start_the_first_stage());
    ASSERT_NO_FATAL_FAILURE(play_to_the_success_form());
    using ui::popups::common::common_popup;
    // The upload's message comes once, over the lesson's last steps or
    // after them; the tutorial's notice once, after it (its confirm lets
    // the queue out) or over the form.
    if (told_.empty()) {
        ASSERT_TRUE(program.run_until([] { return whole_program::popped_in<common_popup>(layer_enum::LAYER_COMMON_POPUP); },
                                      2400))
            << server->received("game_end_req").size() << " uploads, error " << network_error_shown();
        EXPECT_FALSE(network_error_shown());
        told_.push_back(kolu_test::confirm_common_notice(program));
    }
    EXPECT_EQ(3u, server->received("game_end_req").size());
    ASSERT_TRUE(program.run_until([&] { return form_->visible() && form_->did_complete_ani(); }));
    for (std::string more; !(more = kolu_test::confirm_common_notice(program, 120)).empty();) told_.push_back(more);
    ASSERT_EQ(2u, told_.size());
    EXPECT_EQ(std::string::npos, told_[0].find("30")) << "the upload's message first";
    EXPECT_NE(std::string::npos, told_[1].find("30"));
    EXPECT_EQ(stage_enum::ID_FIELD, whole_program::screens()->current_stage_id()) << "the form stays";
    ASSERT_NO_FATAL_FAILURE(close_to_the_map());
    ASSERT_TRUE(program.run_until([&] { return 2u <= server->received("get_my_info_req").size(); }));
    program.frames(60);

    const auto kept = players_.find(uid_);
    ASSERT_TRUE(kept);
    EXPECT_EQ(0u, kept->progress.stages.count(1)) << "the server never took the run";
    EXPECT_EQ("0", kept->progress.gold);
    EXPECT_EQ("0", std::to_string(static_cast<long long>(logic::user::user_data::getInstance().gold())))
        << "the gold is the server's to book, once, when the kept end is answered";
    const auto* record = logic::stage_data::info::stage_info_manager::getInstance().get_data_using_level(1, 0);
    ASSERT_TRUE(record);
    EXPECT_EQ(won_, record->star());
    EXPECT_TRUE(logic::game::game_connect_manager::has_unsent_run_end()) << "the next login sends it first";
}

}  // namespace
