// WORK IN PROGRESS, not on intro39: the seam's legs from world 1's boss on.
// The board-reading test player loses stage 20 (caught at a score of 600 to
// 1400 of the 6100 its first star asks, seeds 1 to 9), so the legs from its
// first clear on never run; SEEDX picks the run's seed while a stronger
// player is looked for.
// A new player's road to world 2 in the whole program, with the stories on
// it, offline: the map's first visit tells the intro and opens stage 1's
// start information, whose START plays world 1's opening lesson; from a
// record at stage 19 (the card lesson of the map seen) the first clear of
// world 1's boss stage starts no story (the card shop's story waits for
// the cards), the boss stage won again tells world 1's ending once, the
// book at the gate lets the player into world 2, and world 2's first stage
// opens its start information and its run. A restart of the program on the
// same storage tells none of these stories again.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/help/save_data.h"
#include "logic/stage_data/info/stage_info_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/save_data.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/data/world_data.h"
#include "logic/world/world_manager.h"
#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "stages/login/stage_login.h"
#include "stages/game/stage_field.h"
#include "stages/game/game_data.h"
#include "stages/game/game_end_data.h"
#include "stages/world/stage_world.h"
#include "stages/world/worldmap/worldmap.h"
#include "support/app/first_start_road.h"
#include "support/app/program_restart.h"
#include "support/app/run_hands.h"
#include "support/app/whole_program.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "support/screenshot_file.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/popups/book_cover/book_cover.h"
#include "ui/popups/chapter_book/btn_enter.h"
#include "ui/popups/chapter_book/chapter_book.h"
#include "ui/util/scale9_btn.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using logic::help::help_enum;
using tutorial::logic::tutorial_enum;

class new_player_boss_legs_wip_test : public ::testing::Test {
protected:
    // A run of world 1's boss stage the board-reading player wins.
    static constexpr std::uint64_t BOSS_SEED = 1;
    static constexpr std::int32_t BOSS_STAGE = 120;
    static constexpr std::uint32_t WORLD_2_LEVEL = 2;
    static constexpr std::uint32_t FIRST_STAGE_OF_WORLD_2 = 21;

    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        program_->start();
        heard_start_ = logic::game::game_bus::getInstance().add_listener(
            logic::game::game_enum::EVENT_TOTURIAL_START, [](rt::event&) {
                if (lessons().is_playing()) started().push_back(lessons().current_type());
            });
    }
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program_->frames(2);
    }

    static tutorial::logic::tutorial_manager& lessons() { return tutorial::logic::tutorial_manager::getInstance(); }
    static bool seen(logic::help::help_type in_type) { return logic::help::help_manager::getInstance().is_exist(in_type); }
    // The tutorial types started, in order, by this process.
    static std::vector<std::uint32_t>& started() {
        static std::vector<std::uint32_t> types;
        return types;
    }

    // The record a player at stage 19 keeps: world 1's first nineteen
    // stages at three stars, the map's card lesson seen, and the gold world
    // 2's entry asks for; then the program started again on it.
    void continue_from_stage_19() {
        {
            rt::local_store::group seed;
            auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
            for (std::uint32_t level = 1; level < 20; ++level) stages.get_data_using_level(level, 0)->set_info(10000, 3);
            stages.set_last_level(19);
            logic::stage_data::save_data::getInstance().save();
            auto& worlds = logic::world::info::world_info_manager::getInstance();
            worlds.get_data(0)->set_star(57);
            logic::help::help_manager::getInstance().push_data(help_enum::TYPE_STORY_CARD_COMPOSE, true, false);
            logic::user::user_data::getInstance().set_gold(
                logic::world::world_manager::getInstance().get_world_data_using_stage_level(FIRST_STAGE_OF_WORLD_2)->need_gold());
            seed.commit();
        }
        restart();
    }

    void restart() {
        kolu_test::restart_program(program_);
        hands_ = std::make_unique<kolu_test::run_hands>(*program_);
        road_ = std::make_unique<kolu_test::first_start_road>(*program_);
        started().clear();
    }
    // The login screen's start, for a player whose prologue is behind them.
    bool log_in_again() {
        auto login = [] { return whole_program::screen<stages::login::stage_login>(stage_enum::ID_LOGIN); };
        if (!program_->run_until([&] { return login() && login()->start_button() && login()->start_button()->visible(); },
                                 2400))
            return false;
        program_->tap(*login()->start_button());
        return road_->map_shown() && hands_->map_loaded();
    }

    template <class T>
    std::shared_ptr<T> popped() {
        std::shared_ptr<T> shown;
        program_->run_until([&] {
            shown = kolu_test::run_hands::top_popup<T>();
            return shown && shown->visible() && 0 == shown->tween_state();
        });
        return shown;
    }

    kolu_test::resource_dirs dirs_;
    kolu_test::game_settings shipped_;
    std::unique_ptr<whole_program> program_ = std::make_unique<whole_program>();
    std::unique_ptr<kolu_test::run_hands> hands_ = std::make_unique<kolu_test::run_hands>(*program_);
    std::unique_ptr<kolu_test::first_start_road> road_ = std::make_unique<kolu_test::first_start_road>(*program_);
    rt::subscription heard_start_;
};

TEST_F(new_player_boss_legs_wip_test, tells_each_story_once_from_the_first_map_visit_to_world_2) {
    // The first map visit: the intro, then stage 1's start information.
    ASSERT_TRUE(road_->to_first_map_visit());
    EXPECT_TRUE(lessons().is_playing(tutorial_enum::TYPE_INTRO));
    ASSERT_TRUE(road_->play_intro());
    EXPECT_TRUE(seen(help_enum::TYPE_STORY_INTRO));
    ASSERT_EQ(1, road_->start_current_stage());
    EXPECT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD1_START));
    ASSERT_LE(1u, hands_->play_to_the_success_form()) << "stage 1's lesson";
    ASSERT_TRUE(hands_->close_to_the_map());
    EXPECT_EQ(started(), (std::vector<std::uint32_t>{tutorial_enum::TYPE_INTRO, tutorial_enum::TYPE_WORLD1_START}));

    // World 1's boss stage, first cleared: its first-clear reward opens the
    // card shop, whose story is not told yet; the ending waits.
    continue_from_stage_19();
    ASSERT_TRUE(log_in_again());
    EXPECT_FALSE(lessons().is_playing()) << "no story on the map at stage 20";
    auto seeded = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_START, [](rt::event&) { rt::loop::current().rng().seed(getenv("SEEDX") ? std::stoull(getenv("SEEDX")) : BOSS_SEED); });
    ASSERT_EQ(1, road_->start_current_stage());
    {
        const auto won = hands_->play_to_the_success_form();
        auto f = whole_program::screen<stages::game::stage_field>(stage_enum::ID_FIELD);
        if (f) fprintf(stderr, "DBG fail=%u score=%f stars=%u frames=%ld\n", f->game_data().game_end_data().fail_reason(), f->game_data().game_end_data().total_score(), f->game_data().game_end_data().star_count(), (long)program_->app().frame_count());
        ASSERT_LE(1u, won) << "stage 20, first clear";
    }
    EXPECT_TRUE(started().empty()) << "no story at the first clear";
    EXPECT_FALSE(seen(help_enum::TYPE_STORY_WORLD1_END));
    ASSERT_TRUE(hands_->close_to_the_map());
    // The gate of world 2 shows its book; not yet.
    auto cover = popped<ui::popups::book_cover::book_cover>();
    ASSERT_TRUE(cover) << "the gate's book";
    program_->tap(*cover->close_button());
    ASSERT_TRUE(program_->run_until([] { return !kolu_test::run_hands::top_popup<ui::popups::book_cover::book_cover>(); }));

    // Won again: world 1's ending is told, once.
    ASSERT_EQ(1, road_->start_current_stage(BOSS_STAGE));
    ASSERT_LE(1u, hands_->play_to_the_success_form()) << "stage 20 again";
    EXPECT_EQ(started(), (std::vector<std::uint32_t>{tutorial_enum::TYPE_WORLD1_END}));
    EXPECT_TRUE(seen(help_enum::TYPE_STORY_WORLD1_END));
    ASSERT_TRUE(hands_->close_to_the_map());

    // The gate: the book, opened, lets her into world 2 for the gold.
    cover = popped<ui::popups::book_cover::book_cover>();
    ASSERT_TRUE(cover) << "the gate's book again";
    program_->tap(*cover->book());
    auto book = popped<ui::popups::chapter_book::chapter_book>();
    ASSERT_TRUE(book);
    ASSERT_TRUE(book->enter_button() && book->enter_button()->visible()) << "stars and gold enough";
    program_->tap(*book->enter_button()->button());
    auto& worlds = logic::world::info::world_info_manager::getInstance();
    ASSERT_TRUE(program_->run_until([&] { return worlds.did_unlock(static_cast<std::uint32_t>(worlds.get_index(WORLD_2_LEVEL))); }));
    ASSERT_TRUE(program_->run_until([] { return !kolu_test::run_hands::top_popup<ui::popups::chapter_book::chapter_book>(); }));

    // World 2's first stage: its start information and its run.
    ASSERT_TRUE(hands_->map_loaded());
    ASSERT_TRUE(program_->run_until([] { return !lessons().is_playing(); }, 60 * 60));
    ASSERT_EQ(1, road_->start_current_stage());
    EXPECT_EQ(2, logic::world::world_manager::getInstance().current_world_level());

    // The program closed and started again: the map tells nothing again.
    restart();
    ASSERT_TRUE(log_in_again());
    program_->frames(120);
    EXPECT_TRUE(started().empty());
    EXPECT_FALSE(lessons().is_playing());
}

}  // namespace
