// A new player's road towards world 2 in the whole program, with the
// stories on it, offline: the map's first visit tells the intro (the
// heroine's line shot) and opens stage 1's start information; after a
// restart the map does not tell it again and stage 1 plays world 1's
// opening lesson. From a record at stage 19 (the map's card lesson seen)
// the map and the start of world 1's boss stage tell nothing, and a
// restart tells none of the stories again. World 1's boss stage, cleared
// first, tells nothing; won again it tells world 1's ending; the book at
// the gate lets her into world 2, whose arrival story opens stage 21's start
// information, and its run opens with the drag lesson. The intro left in
// the middle is told again whole. Online, the intro's flag, and from a
// record at stage 19 world 1's ending and world 2's arrival, reach the
// stand-in server once each, and a restart tells none of them again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "common_lib/stage/stage_enum.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/stage_data/info/stage_info_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/save_data.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_data.h"
#include "logic/world/data/world_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/world_manager.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "conf.h"
#include "stages/login/stage_login.h"
#include "support/app/card_lesson_road.h"
#include "support/app/drag_lesson_road.h"
#include "support/app/first_start_road.h"
#include "support/app/online_program.h"
#include "support/app/package_offer.h"
#include "support/app/program_restart.h"
#include "support/app/run_hands.h"
#include "support/app/whole_program.h"
#include "support/game_server/game_server.h"
#include "support/game_server/player_answers.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "support/screenshot_file.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/card/type_card_shop.h"
#include "tutorial/logic/type/intro/type_intro.h"
#include "ui/popups/book_cover/book_cover.h"
#include "ui/popups/chapter_book/btn_enter.h"
#include "ui/popups/chapter_book/chapter_book.h"
#include "ui/util/scale9_btn.h"

namespace {

using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using logic::help::help_enum;
using tutorial::logic::tutorial_enum;

class new_player_world2_road_test : public ::testing::Test {
protected:
    static constexpr std::uint32_t FIRST_STAGE_OF_WORLD_2 = 21;
    static constexpr std::int32_t BOSS_STAGE = 120;

    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        program_->start();
        listen();
    }
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program_->frames(2);
    }

    static tutorial::logic::tutorial_manager& lessons() { return tutorial::logic::tutorial_manager::getInstance(); }
    static bool seen(logic::help::help_type in_type) { return logic::help::help_manager::getInstance().is_exist(in_type); }
    // The tutorial types started, in order, since the program's last start.
    static std::vector<std::uint32_t>& started() {
        static std::vector<std::uint32_t> types;
        return types;
    }
    void listen() {
        started().clear();
        heard_start_ = logic::game::game_bus::getInstance().add_listener(
            logic::game::game_enum::EVENT_TOTURIAL_START, [](rt::event&) {
                if (lessons().is_playing()) started().push_back(lessons().current_type());
            });
    }

    // The record a player keeps who has cleared world 1's stages up to
    // in_last_level at three stars, seen those stories and lessons, and
    // kept the gold world 2's entry asks for; then the program started
    // again on it.
    void continue_from(std::uint32_t in_last_level, const std::vector<logic::help::help_type>& in_seen) {
        {
            rt::local_store::group seed;
            auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
            for (std::uint32_t level = 1; level <= in_last_level; ++level)
                stages.get_data_using_level(level, 0)->set_info(10000, 3);
            stages.set_last_level(in_last_level);
            logic::stage_data::save_data::getInstance().save();
            logic::world::info::world_info_manager::getInstance().get_data(0)->set_star(3 * in_last_level);
            for (const auto type : in_seen) logic::help::help_manager::getInstance().push_data(type, true, false);
            logic::user::user_data::getInstance().set_gold(
                logic::world::world_manager::getInstance().get_world_data_using_stage_level(FIRST_STAGE_OF_WORLD_2)->need_gold());
            seed.commit();
        }
        restart();
    }
    // At stage 19, the map's card lesson seen.
    void continue_from_stage_19() { continue_from(19, {help_enum::TYPE_STORY_CARD_COMPOSE}); }
    // World 1 cleared, its ending and the map's card lesson seen.
    void continue_from_world_1_cleared() {
        continue_from(20, {help_enum::TYPE_STORY_CARD_COMPOSE, help_enum::TYPE_STORY_WORLD1_END});
    }
    template <class T>
    std::shared_ptr<T> popped() { return hands_->popped<T>(); }

    void restart() {
        kolu_test::restart_program(program_);
        hands_ = std::make_unique<kolu_test::run_hands>(*program_);
        road_ = std::make_unique<kolu_test::first_start_road>(*program_);
        listen();
    }

    kolu_test::resource_dirs dirs_;
    // The shipped settings, selling for real money in every build: a
    // returning player meets the login offer.
    kolu_test::game_settings shipped_{kolu_test::with_real_money_sales()};
    std::unique_ptr<whole_program> program_ = std::make_unique<whole_program>();
    std::unique_ptr<kolu_test::run_hands> hands_ = std::make_unique<kolu_test::run_hands>(*program_);
    std::unique_ptr<kolu_test::first_start_road> road_ = std::make_unique<kolu_test::first_start_road>(*program_);
    rt::subscription heard_start_;
};

TEST_F(new_player_world2_road_test, tells_the_intro_and_the_lesson_once_on_the_road_to_world_1s_boss) {
    // The first map visit: the intro, then stage 1's start information.
    ASSERT_TRUE(road_->to_first_map_visit());
    EXPECT_TRUE(lessons().is_playing(tutorial_enum::TYPE_INTRO));
    bool shot = false;
    ASSERT_TRUE(road_->play_intro([&](std::uint32_t in_step) {
        if (tutorial::logic::type::intro::type_intro::STEP_KOLU_SAY == in_step && !shot) {
            kolu_test::save_screenshot(program_->app().capture_stage(), "tuto_intro_map.png");
            shot = true;
        }
        return true;
    }));
    EXPECT_TRUE(shot) << "her line was up";
    EXPECT_TRUE(seen(help_enum::TYPE_STORY_INTRO));
    // Left there and started again, the map does not tell it again; the
    // play marker opens stage 1.
    restart();
    ASSERT_TRUE(hands_->log_in_again() && road_->map_shown());
    program_->frames(120);
    EXPECT_TRUE(started().empty()) << "the intro is not told again";
    ASSERT_EQ(1, road_->start_current_stage());
    EXPECT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD1_START));
    ASSERT_LE(1u, hands_->play_to_the_success_form()) << "stage 1's lesson";
    ASSERT_TRUE(hands_->close_to_the_map());
    EXPECT_EQ(started(), (std::vector<std::uint32_t>{tutorial_enum::TYPE_WORLD1_START}));

    // From a record at stage 19: neither the map nor the start of world 1's
    // boss stage tells a story.
    continue_from_stage_19();
    ASSERT_TRUE(hands_->log_in_again() && road_->map_shown());
    EXPECT_FALSE(lessons().is_playing()) << "no story on the map at stage 20";
    ASSERT_TRUE(kolu_test::close_package_offer(*program_)) << "the offer a returning player meets";
    ASSERT_EQ(1, road_->start_current_stage());
    ASSERT_TRUE(program_->run_until([] { return stage_enum::ID_FIELD == whole_program::screens()->current_stage_id(); }));
    program_->frames(120);
    EXPECT_TRUE(started().empty()) << "the boss stage opens without a story";
    EXPECT_FALSE(lessons().is_playing());

    // The program closed and started again: the map tells nothing again.
    restart();
    ASSERT_TRUE(hands_->log_in_again() && road_->map_shown());
    program_->frames(120);
    EXPECT_TRUE(started().empty());
    EXPECT_FALSE(lessons().is_playing());
}

// From a record at stage 19, world 1's boss stage all the way to world 2's
// first run: its first clear opens the card shop and teaches it (the player
// follows the lesson into the shop and leaves the program there), and tells
// no world story; won again it tells world 1's ending once; the
// book at the gate lets her into world 2, whose arrival story opens stage
// 21's start information and its run the drag lesson. A restart tells none
// of them again. The boss runs are won the way the game screen wins one:
// the board-reading player is caught long before the first star.
TEST_F(new_player_world2_road_test, from_stage_19_world_1s_boss_its_ending_and_the_gate_lead_into_world_2s_drag_lesson) {
    ASSERT_TRUE(road_->to_world_map());
    continue_from_stage_19();
    ASSERT_TRUE(hands_->log_in_again() && road_->map_shown());
    // The offer a returning player meets on the map, passed by.
    ASSERT_TRUE(kolu_test::close_package_offer(*program_));
    ASSERT_EQ(1, road_->start_current_stage());
    ASSERT_LE(1u, hands_->win_this_run()) << "stage 20, first clear";
    EXPECT_EQ(started(), (std::vector<std::uint32_t>{tutorial_enum::TYPE_CARD_SHOP})) << "only the shop's lesson";
    EXPECT_FALSE(seen(help_enum::TYPE_STORY_WORLD1_END));
    ASSERT_TRUE(kolu_test::follow_the_card_shop_lesson(*program_, *hands_,
                                                       tutorial::logic::type::card::type_card_shop::STEP_GUIDE_REINFORCE_BTN));
    restart();
    ASSERT_TRUE(hands_->log_in_again() && road_->map_shown());
    ASSERT_TRUE(kolu_test::close_package_offer(*program_));
    EXPECT_TRUE(started().empty()) << "the lesson left in the shop does not come back";
    // The gate's book comes up; not yet.
    auto cover = popped<ui::popups::book_cover::book_cover>();
    ASSERT_TRUE(cover) << "the gate's book";
    program_->tap(*cover->close_button());
    ASSERT_TRUE(program_->run_until([] { return !kolu_test::run_hands::top_popup<ui::popups::book_cover::book_cover>(); }));

    // Won again: world 1's ending is told, once.
    ASSERT_EQ(1, road_->start_current_stage(BOSS_STAGE));
    ASSERT_LE(1u, hands_->win_this_run()) << "stage 20 again";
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
    ASSERT_TRUE(program_->run_until([&] { return worlds.did_unlock(static_cast<std::uint32_t>(worlds.get_index(2))); }));

    // Her walk into world 2: its arrival story, stage 21, the drag lesson.
    ASSERT_TRUE(program_->run_until([] { return lessons().is_playing(tutorial_enum::TYPE_WORLD2_START); }, 60 * 30))
        << "world 2's arrival story";
    ASSERT_TRUE(road_->play_map_story(tutorial_enum::TYPE_WORLD2_START));
    ASSERT_EQ(1, road_->start_current_stage());
    EXPECT_EQ(2, logic::world::world_manager::getInstance().current_world_level());
    ASSERT_TRUE(program_->run_until([] { return lessons().is_playing(tutorial_enum::TYPE_DRAG_MODE); }, 60 * 20));
    ASSERT_TRUE(kolu_test::drag_lesson_player(*program_).play_through());
    EXPECT_EQ(started(), (std::vector<std::uint32_t>{tutorial_enum::TYPE_WORLD1_END, tutorial_enum::TYPE_WORLD2_START,
                                                     tutorial_enum::TYPE_DRAG_MODE}));

    restart();
    ASSERT_TRUE(hands_->log_in_again() && road_->map_shown());
    program_->frames(120);
    EXPECT_TRUE(started().empty()) << "no story told again";
    EXPECT_FALSE(lessons().is_playing());
}

}  // namespace

namespace {

// A player who leaves the program in the middle of the intro, at the
// heroine's line (the story not yet marked seen), meets it again whole at
// the next start: from its first narration, to its end.
TEST_F(new_player_world2_road_test, the_intro_left_in_the_middle_is_told_again_from_its_start) {
    ASSERT_TRUE(road_->to_first_map_visit());
    EXPECT_FALSE(road_->play_intro(
        [](std::uint32_t in_step) { return tutorial::logic::type::intro::type_intro::STEP_KOLU_SAY != in_step; }));
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_INTRO));
    EXPECT_FALSE(seen(help_enum::TYPE_STORY_INTRO));

    restart();
    ASSERT_TRUE(hands_->log_in_again() && road_->map_shown());
    ASSERT_TRUE(program_->run_until([] { return lessons().tutorial() && lessons().tutorial()->is_loaded(); }));
    EXPECT_EQ(started(), (std::vector<std::uint32_t>{tutorial_enum::TYPE_INTRO}));
    EXPECT_EQ(0u, lessons().current_step()) << "from its first narration";
    ASSERT_TRUE(road_->play_intro());
    EXPECT_TRUE(seen(help_enum::TYPE_STORY_INTRO));
}

}  // namespace

namespace {

// Online, for a returning player with a name whose record has seen no
// story: the intro's flag reaches the stand-in server once, and the
// program started again, reading the helps back from the server, does not
// tell it again.
class new_player_world2_online_test : public ::testing::Test {
protected:
    void SetUp() override {
        kolu_test::stand_in_server(server_, settings_);
        players_.install(*server_);
        program_->start();
    }
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program_->frames(2);
        server_->stop();
    }

    static tutorial::logic::tutorial_manager& lessons() { return tutorial::logic::tutorial_manager::getInstance(); }
    std::size_t sent(logic::help::help_type in_type) const {
        std::size_t count = 0;
        for (const auto& request : server_->received("insert_help_state_req"))
            if (std::to_string(logic::help::to_number(in_type)) == request.field("state").value_or("")) ++count;
        return count;
    }
    static std::shared_ptr<stages::login::stage_login> login() {
        return whole_program::screen<stages::login::stage_login>(stage_enum::ID_LOGIN);
    }
    bool login_shown() {
        return program_->run_until([] { return login() && login()->start_button() && login()->start_button()->visible(); },
                                   2400);
    }
    // The login screen's start, and the map shown and loaded.
    bool log_in() {
        program_->tap(*login()->start_button());
        road_ = std::make_unique<kolu_test::first_start_road>(*program_);
        return road_->map_shown() && kolu_test::run_hands(*program_).map_loaded();
    }

    kolu_test::resource_dirs dirs_;
    std::unique_ptr<kolu_test::game_server> server_;
    std::unique_ptr<kolu_test::game_settings> settings_;
    kolu_test::player_answers players_{conf::CURRENT_VERSION};
    std::unique_ptr<whole_program> program_ = std::make_unique<whole_program>();
    std::unique_ptr<kolu_test::first_start_road> road_;
};

TEST_F(new_player_world2_online_test, the_intros_flag_reaches_the_server_once_and_a_restart_does_not_tell_it_again) {
    ASSERT_TRUE(login_shown());
    const std::string uid = logic::user::user_data::getInstance().uid();
    ASSERT_TRUE(kolu_test::known_named_player(players_, uid, {}));
    ASSERT_TRUE(log_in());
    ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_INTRO));
    ASSERT_TRUE(road_->play_intro());
    ASSERT_TRUE(program_->run_until([&] { return 0 < sent(help_enum::TYPE_STORY_INTRO); }, 600));
    program_->frames(60);
    EXPECT_EQ(1u, sent(help_enum::TYPE_STORY_INTRO));
    const auto helps = players_.find(uid)->progress.helps;
    EXPECT_NE(helps.end(), std::find(helps.begin(), helps.end(), "25")) << "the server's record keeps it";

    kolu_test::restart_program(program_);
    ASSERT_TRUE(login_shown());
    ASSERT_TRUE(log_in());
    program_->frames(120);
    EXPECT_FALSE(lessons().is_playing()) << "the server's record says it was told";
    EXPECT_EQ(1u, sent(help_enum::TYPE_STORY_INTRO));
}

// Online, from a server record at stage 19 (the intro and the map's card
// lesson seen): world 1's boss stage won twice (the first win's card-shop
// lesson followed into the shop, the program left there), its ending, the gate and
// world 2's arrival story up to the drag lesson; each story's flag reaches
// the server once, and the program started again, reading the helps back,
// tells none of them again.
TEST_F(new_player_world2_online_test, from_stage_19_each_storys_flag_reaches_the_server_once_and_a_restart_tells_none) {
    ASSERT_TRUE(login_shown());
    const std::string uid = logic::user::user_data::getInstance().uid();
    ASSERT_TRUE(kolu_test::known_named_player(players_, uid,
                                              {std::to_string(logic::help::to_number(help_enum::TYPE_STORY_INTRO)),
                                               std::to_string(logic::help::to_number(help_enum::TYPE_STORY_CARD_COMPOSE))}));
    {
        auto record = *players_.find(uid);
        for (std::int64_t level = 1; level < 20; ++level) record.progress.stages[level] = {10000, 3};
        record.progress.worlds[1].star = 57;
        record.progress.worlds[1].did_unlock = true;
        record.progress.gold = "1000000";  // more than world 2's entry asks; the game's data is not read yet
        players_.add_player(record);
    }
    ASSERT_TRUE(log_in());
    kolu_test::run_hands hands(*program_);
    kolu_test::close_package_offer(*program_);
    ASSERT_FALSE(lessons().is_playing());
    ASSERT_EQ(1, road_->start_current_stage());
    ASSERT_LE(1u, hands.win_this_run()) << "stage 20, first clear";
    // The shop's lesson followed into the shop, and the program left there.
    ASSERT_TRUE(kolu_test::follow_the_card_shop_lesson(*program_, hands,
                                                       tutorial::logic::type::card::type_card_shop::STEP_GUIDE_REINFORCE_BTN));
    kolu_test::restart_program(program_);
    ASSERT_TRUE(login_shown());
    ASSERT_TRUE(log_in());
    kolu_test::close_package_offer(*program_);
    EXPECT_FALSE(lessons().is_playing()) << "the lesson left in the shop does not come back";
    kolu_test::run_hands back(*program_);
    auto cover = back.popped<ui::popups::book_cover::book_cover>();
    ASSERT_TRUE(cover) << "the gate's book";
    program_->tap(*cover->close_button());
    ASSERT_TRUE(program_->run_until([] { return !kolu_test::run_hands::top_popup<ui::popups::book_cover::book_cover>(); }));
    ASSERT_EQ(1, road_->start_current_stage(120));
    ASSERT_LE(1u, back.win_this_run()) << "stage 20 again";
    ASSERT_TRUE(back.close_to_the_map());
    cover = back.popped<ui::popups::book_cover::book_cover>();
    ASSERT_TRUE(cover) << "the gate's book again";
    program_->tap(*cover->book());
    auto book = back.popped<ui::popups::chapter_book::chapter_book>();
    ASSERT_TRUE(book && book->enter_button() && book->enter_button()->visible());
    program_->tap(*book->enter_button()->button());
    ASSERT_TRUE(program_->run_until([] { return lessons().is_playing(tutorial_enum::TYPE_WORLD2_START); }, 60 * 30))
        << "world 2's arrival story";
    EXPECT_EQ(1u, server_->received("unlock_world_req").size());
    ASSERT_TRUE(road_->play_map_story(tutorial_enum::TYPE_WORLD2_START));
    ASSERT_EQ(1, road_->start_current_stage());
    ASSERT_TRUE(program_->run_until([] { return lessons().is_playing(tutorial_enum::TYPE_DRAG_MODE); }, 60 * 20));
    ASSERT_TRUE(kolu_test::drag_lesson_player(*program_).play_through());
    ASSERT_TRUE(program_->run_until([&] { return 0 < sent(help_enum::TYPE_STORY_WORLD2_START); }, 600));
    program_->frames(60);
    const std::vector<logic::help::help_type> told{help_enum::TYPE_STORY_WORLD1_END, help_enum::TYPE_STORY_WORLD2_START};
    for (const auto type : told) EXPECT_EQ(1u, sent(type)) << logic::help::to_number(type);
    EXPECT_EQ(0u, sent(help_enum::TYPE_STORY_INTRO)) << "seen before, not sent again";
    const auto helps = players_.find(uid)->progress.helps;
    for (const auto type : told)
        EXPECT_NE(helps.end(), std::find(helps.begin(), helps.end(), std::to_string(logic::help::to_number(type))));
    EXPECT_TRUE(players_.find(uid)->progress.worlds[2].did_unlock) << "the server's record opens world 2";

    kolu_test::restart_program(program_);
    ASSERT_TRUE(login_shown());
    ASSERT_TRUE(log_in());
    program_->frames(120);
    EXPECT_FALSE(lessons().is_playing()) << "the server's record says they were told";
    for (const auto type : told) EXPECT_EQ(1u, sent(type)) << logic::help::to_number(type);
}

}  // namespace

namespace {

// Past world 1's boss (its ending told): the book at world 2's gate lets
// the heroine in for the gold, world 2's arrival story is told as she
// walks into it and closes on stage 21's start information, whose START
// opens the run with the drag lesson; a restart tells the story again no
// more.
TEST_F(new_player_world2_road_test, past_world_1s_boss_the_gate_lets_her_into_world_2_whose_arrival_story_opens_stage_21) {
    ASSERT_TRUE(road_->to_world_map());
    continue_from_world_1_cleared();
    ASSERT_TRUE(hands_->log_in_again() && road_->map_shown());
    ASSERT_TRUE(kolu_test::close_package_offer(*program_)) << "the offer a returning player meets";
    auto cover = popped<ui::popups::book_cover::book_cover>();
    ASSERT_TRUE(cover) << "the gate's book";
    program_->tap(*cover->book());
    auto book = popped<ui::popups::chapter_book::chapter_book>();
    ASSERT_TRUE(book);
    ASSERT_TRUE(book->enter_button() && book->enter_button()->visible()) << "stars and gold enough";
    program_->tap(*book->enter_button()->button());
    auto& worlds = logic::world::info::world_info_manager::getInstance();
    ASSERT_TRUE(program_->run_until([&] { return worlds.did_unlock(static_cast<std::uint32_t>(worlds.get_index(2))); }));

    // Her walk into the world just opened asks for its arrival story.
    ASSERT_TRUE(program_->run_until([] { return lessons().is_playing(tutorial_enum::TYPE_WORLD2_START); }, 60 * 30))
        << "world 2's arrival story";
    ASSERT_TRUE(road_->play_map_story(tutorial_enum::TYPE_WORLD2_START));
    EXPECT_TRUE(seen(help_enum::TYPE_STORY_WORLD2_START));
    ASSERT_EQ(1, road_->start_current_stage());
    EXPECT_EQ(2, logic::world::world_manager::getInstance().current_world_level());
    // Stage 21's run opens with the drag lesson.
    ASSERT_TRUE(program_->run_until([] { return lessons().is_playing(tutorial_enum::TYPE_DRAG_MODE); }, 60 * 20));
    ASSERT_TRUE(kolu_test::drag_lesson_player(*program_).play_through());
    EXPECT_EQ(started(), (std::vector<std::uint32_t>{tutorial_enum::TYPE_WORLD2_START, tutorial_enum::TYPE_DRAG_MODE}));

    restart();
    ASSERT_TRUE(hands_->log_in_again() && road_->map_shown());
    program_->frames(120);
    EXPECT_TRUE(started().empty()) << "no story told again";
}

}  // namespace
