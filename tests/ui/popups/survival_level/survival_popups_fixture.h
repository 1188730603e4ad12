#pragma once
// The survival level popups and the random box as the program registers
// them, drawn from the built art (their atlases, the level pictures and
// the box's clip), over the game's own level and box tables, the stores in
// the temporary directory and the stand-in game server's player "u1".
// Popups the logic asks for go to the real popup manager; the shop's
// messages are the real message popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../register/register_art_fixture.h"
#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/random_box/local_data.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/random_box/save_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/survival/local_data.h"
#include "logic/survival/save_data.h"
#include "logic/survival/survival_manager.h"
#include "logic/user/user_data.h"
#include "runtime/core/loop.h"
#include "support/game_server/player_answers.h"
#include "support/http_test_server.h"
#include "support/resource_dirs.h"
#include "ui/popups/survival_common/survival_common_popups.h"
#include "ui/popups/survival_level/survival_level_popups.h"

namespace ui_test {

class survival_popups_fixture : public register_art_fixture {
public:
    using register_art_fixture::register_art_fixture;
    void SetUp() override {
        register_art_fixture::SetUp();
        std::initializer_list<std::string> files = {
            "images/popups/survival_level/survival_level.xml",
            "images/popups/survival_level/survival_level.png",
            "images/popups/survival_level_detail/survival_level_detail.xml",
            "images/popups/survival_level_detail/survival_level_detail.png",
            "images/popups/survival_common_popup/survival_common_popup.xml",
            "images/popups/survival_common_popup/survival_common_popup.png",
            "images/popups/random_box/random_box.xml",
            "images/popups/random_box/random_box.png",
            "images/skeleton_anim/survival/random_box.pack"};
        art_.unpack(root_, files);
        for (int level = 1; level <= 8; ++level) {
            const std::string n = std::to_string(level);
            art_.unpack(root_, {"images/popups/survival_level/img/lv" + n + ".png",
                                "images/popups/survival_level_detail/img/lv" + n + ".jpg"});
        }
        register_shared_atlases(art_);
        ui::popups::survival_common::survival_common_popups::install();
        ui::popups::survival_level::survival_level_popups::install();
        auto& levels = logic::survival::local_data::getInstance();
        if (!levels.is_loaded())
            levels.process_after_load(read_asset("survival.json"), false);
        auto& boxes = logic::random_box::local_data::getInstance();
        boxes.reset_load();
        boxes.process_after_load(read_asset("randombox.json"), false);
        auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
        for (std::uint32_t level = 1; level <= 200; ++level) stages.get_data(level)->set_level_info(level, 0);
        logic::survival::save_data::getInstance().load();
        logic::random_box::save_data::getInstance().load();
        players_.install(*server_);
        kolu_test::player_answers::player runner;
        runner.uid = "u1";
        runner.nickname = "runner";
        runner.progress.ruby = "500";
        runner.progress.gold = "2000";
        players_.add_player(runner);
    }

    static std::string read_asset(const std::string& in_name) {
        return kolu_test::resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/" + in_name);
    }
    bool pump(const std::function<bool()>& in_done) { return kolu_test::pump_until(rt::loop::current(), in_done); }
    void log_in() {
        server_->queue_answer("login_req", kolu_test::game_server_answer::enciphered("0|ok|7|"));
        user().set_uid("u1");
        logic::Session::getInstance().initialize();
        ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    }
    // The stand-in's record of the player (a copy: the stand-in answers by value).
    kolu_test::player_answers::player runner() const {
        const auto found = players_.find("u1");
        EXPECT_TRUE(found);
        return found ? *found : kolu_test::player_answers::player{};
    }
    // Frames of the stepped clock for that long.
    void run_ms(double in_ms) { phone_.step_ms(in_ms); }

    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }
    static logic::survival::survival_manager& levels() { return logic::survival::survival_manager::getInstance(); }
    static logic::random_box::random_box_manager& boxes() { return logic::random_box::random_box_manager::getInstance(); }
    static void clear_stage(std::uint32_t in_level) {
        logic::stage_data::info::stage_info_manager::getInstance().get_data(in_level)->set_star(1);
    }

    built_art art_;
    kolu_test::player_answers players_{"1.0.0"};
};

}  // namespace ui_test
