#pragma once
// A player past stage 30, where the survival mode opens, with the whole
// program headless: stages 1 to 30 cleared with every star and world 2
// open, either in the running program's stores (offline) or in the
// stand-in game server's record of a returning player (online).
// Header-only: the tests that use it link the game.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/save_data.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_manager.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "support/app/first_start_road.h"
#include "support/app/online_program.h"
#include "support/app/package_offer.h"
#include "support/app/program_restart.h"
#include "support/app/run_hands.h"
#include "support/app/seen_helps.h"
#include "support/app/whole_program.h"
#include "support/game_server/player_answers.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/book_cover/book_cover.h"

namespace kolu_test {

constexpr std::uint32_t SURVIVAL_OPENING_STAGE = 30;

// Offline: the program started from the build's application directory with
// the map's lessons seen.
class past_stage_30_offline_test : public ::testing::Test {
protected:
    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        store_map_lessons_seen();
        program_->start();
    }
    void TearDown() override {
        whole_program::screens()->change_stage(common_lib::stage::stage_enum::ID_IDLE);
        program_->frames(2);
    }

    // Stages 1 to 30 cleared with every star, the tutorial and in_more_helps
    // seen, in the running program's stores.
    static void seed_past_stage_30(const std::vector<logic::help::help_type>& in_more_helps = {}) {
        rt::local_store::group seed;
        auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
        for (std::uint32_t level = 1; level <= SURVIVAL_OPENING_STAGE; ++level)
            stages.get_data_using_level(level, 0)->set_info(10000, 3);
        stages.set_last_level(SURVIVAL_OPENING_STAGE);
        logic::stage_data::save_data::getInstance().save();
        auto& worlds = logic::world::info::world_info_manager::getInstance();
        worlds.get_data(0)->set_star(60);
        worlds.set_unlock(worlds.get_level(1), true, true);
        auto& helps = logic::help::help_manager::getInstance();
        helps.push_data(logic::help::help_enum::TYPE_TUTORIAL_COMPLETE, true, false);
        for (const auto type : in_more_helps) helps.push_data(type, true, false);
        seed.commit();
    }
    // From a first start to the calm map past stage 30: the road to the map,
    // the progress booked, the program started again on it, the package
    // offer closed and no popup left over it.
    bool to_calm_map_past_stage_30() {
        if (!first_start_road(*program_).to_world_map()) return false;
        seed_past_stage_30();
        restart_program(program_);
        if (!run_hands(*program_).log_in_again()) return false;
        close_package_offer(*program_);
        return program_->run_until([] { return !run_hands::top_popup<ui::popup::gpu::popup>(); });
    }

    resource_dirs dirs_;
    game_settings shipped_;
    std::unique_ptr<whole_program> program_ = std::make_unique<whole_program>();
};

// Online: the player's record on the stand-in game server.
class past_stage_30_online_test : public player_record_test {
protected:
    // A returning player past stage 30 who has seen the map's lessons and
    // in_more_helps, logged in to the calm map; their uid in uid_. in_more
    // adds to the record before the login reads it (rubies, say).
    void log_in_past_stage_30(const std::vector<logic::help::help_type>& in_more_helps = {},
                              const std::function<void(player_answers::player&)>& in_more = {}) {
        using common_lib::layer::layer_enum;
        using ui::popups::book_cover::book_cover;
        ASSERT_TRUE(program.run_until(
            [] { return login() && login()->start_button() && login()->start_button()->visible(); }, 2400));
        uid_ = logic::user::user_data::getInstance().uid();
        auto helps = map_lessons_seen_on_server();
        for (const auto type : in_more_helps) helps.push_back(std::to_string(logic::help::to_number(type)));
        ASSERT_TRUE(known_named_player(players_, uid_, helps));
        auto me = *players_.find(uid_);
        for (std::int64_t stage = 1; stage <= SURVIVAL_OPENING_STAGE; ++stage) me.progress.stages[stage] = {3000, 3};
        me.progress.worlds[1] = {60, true};
        if (in_more) in_more(me);
        players_.add_player(me);
        program.tap(*login()->start_button());
        ASSERT_TRUE(map_shown());
        close_package_offer(program);
        // The next world's closed book opens at its gate on arrival.
        if (program.run_until([] { return whole_program::popped_in<book_cover>(layer_enum::LAYER_POPUP); }, 120))
            program.tap(*whole_program::on_layer<book_cover>(layer_enum::LAYER_POPUP)->close_button());
        const bool calm = program.run_until([] { return !run_hands::top_popup<ui::popup::gpu::popup>(); });
        auto left = run_hands::top_popup<ui::popup::gpu::popup>();
        ASSERT_TRUE(calm) << "top " << (left ? left->kind() : 0);
    }

    std::string uid_;
};

}  // namespace kolu_test
