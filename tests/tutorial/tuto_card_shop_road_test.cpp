// The card-shop lesson in the whole program, offline and online, for a
// player whose record stands at world 1's last stage (stage 20): its first
// clear tells the frog's scene on the end scene (the heroine's question,
// the frog's, the shop's icon, the frog gone, her walk off), the success
// screen leads to the map, where the shop opens by itself on the frog's
// greeting; the guide then leads through two free picks (offline cards 0
// and 1; online the stand-in's) and equipping the second, at no cost.
// Offline, the program left in the shop and started again, the map starts
// the compose lesson, which gives its material and marks itself told at
// once, and leads through the card-shop icon to the compose button.
// Online, the next start plays the compose lesson against the stand-in,
// whose record and the device agree on its cards afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/card/card_enum.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/help/itutorial_manager.h"
#include "logic/help/save_data.h"
#include "logic/stage_data/info/stage_info_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/save_data.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_data.h"
#include "logic/world/info/world_info_manager.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "stages/game/game_end/scene/normal.h"
#include "stages/game/result/success/form_success.h"
#include "stages/game/result/success/result_buttons.h"
#include "support/app/card_lesson_road.h"
#include "support/app/first_start_road.h"
#include "support/app/online_program.h"
#include "support/app/package_offer.h"
#include "support/app/program_restart.h"
#include "support/app/run_hands.h"
#include "support/app/whole_program.h"
#include "support/game_server/player_answers.h"
#include "support/game_settings.h"
#include "support/main/forget_the_process.h"
#include "support/resource_dirs.h"
#include "support/screenshot_file.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/card/type_card_compose.h"
#include "tutorial/logic/type/card/type_card_shop.h"
#include "stages/game/state/game_end/end_walk.h"
#include "stages/world/stage_world.h"
#include "stages/world/worldmap/worldmap.h"
#include "ui/card_shop/card_shop.h"
#include "ui/dress_room/equip_card/ready_card_row.h"
#include "ui/popups/book_cover/book_cover.h"
#include "ui/popups/package_first/package_popup.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using logic::help::help_enum;
using tutorial::logic::tutorial_enum;
using tutorial::logic::type::card::type_card_shop;
using E = tutorial_enum;

constexpr std::uint32_t LAST_CLEARED = 19;
constexpr std::int32_t STAGE_20 = 120;

tutorial::logic::tutorial_manager& lessons() { return tutorial::logic::tutorial_manager::getInstance(); }

// The stories of the map before stage 20 seen; not the compose lesson.
std::vector<logic::help::help_type> seen_before_stage_20() {
    return {help_enum::TYPE_STORY_INTRO, help_enum::TYPE_STORY_WORLD2_START};
}

// What the player meets from stage 20's START to the shop's lesson at the
// reinforce button: the states the end scene plays, the success form's
// retry, the steps shown and the picture of the second pick.
struct road_seen {
    std::vector<std::uint32_t> states;
    // The frog of the end scene as she asks her question and as she is
    // sent on, after her walk-off.
    bool frog_at_question = false;
    bool frog_at_walk_off = true;
    bool retry_enabled = true;
    std::vector<std::uint32_t> steps;
};

// Stage 20 won from the map; the end scene's part of the lesson played to
// the success form, the form closed, and the lesson followed in the shop
// up to the reinforce button.
void play_to_the_reinforce_button(whole_program& io_program, kolu_test::first_start_road& io_road, road_seen& out_seen) {
    kolu_test::run_hands hands(io_program);
    rt::subscription heard = lessons().listen_state_change(
        [&](const logic::help::tutorial_state_change& in_change) {
            out_seen.states.push_back(in_change.state);
            auto field = kolu_test::run_hands::field();
            auto* scene = field ? stages::game::state::game_end::end_walk::normal_of(*field) : nullptr;
            const bool frog = scene && scene->deco_reward();
            if (E::STATE_CARD_SHOP_FROG_QUESTION == in_change.state) out_seen.frog_at_question = frog;
            if (E::STATE_RESULT_STOP_HERO == in_change.state) out_seen.frog_at_walk_off = frog;
        });
    ASSERT_EQ(1, io_road.start_current_stage());
    ASSERT_LE(1u, hands.win_this_run()) << "stage 20, first clear";
    ASSERT_TRUE(lessons().is_playing(E::TYPE_CARD_SHOP));
    EXPECT_EQ(type_card_shop::STEP_SHOW_RESULT_UI, lessons().current_step());
    ASSERT_TRUE(hands.form());
    out_seen.retry_enabled = hands.form()->retry_button()->enabled();
    // The map shows the lesson's next act: the shop opens by itself.
    const bool followed = kolu_test::follow_the_card_shop_lesson(
        io_program, hands, type_card_shop::STEP_GUIDE_REINFORCE_BTN, [&](std::uint32_t in_step) {
            out_seen.steps.push_back(in_step);
            if (type_card_shop::STEP_GUIDE_PICK_AGAIN_BTN != in_step) return;
            io_program.frames(40);
            kolu_test::save_screenshot(io_program.app().capture_stage(), "tuto_card_shop_pick.png");
        });
    ASSERT_TRUE(followed) << "stuck at " << lessons().current_step();
}

void expect_the_road(const road_seen& in_seen) {
    // The end scene's states in the order the lesson raises them.
    const std::vector<std::uint32_t> scene{E::STATE_KOLU_QUESTION, E::STATE_CARD_SHOP_FROG_QUESTION,
                                           E::STATE_CARD_SHOP_APPEAR_ICON, E::STATE_DISAPPEAR_GHOST,
                                           E::STATE_CARD_SHOP_KOLU_MOVE, E::STATE_RESULT_STOP_HERO};
    std::vector<std::uint32_t> heard;
    std::copy_if(in_seen.states.begin(), in_seen.states.end(), std::back_inserter(heard),
                 [&](std::uint32_t in_state) { return std::count(scene.begin(), scene.end(), in_state); });
    EXPECT_EQ(scene, heard);
    EXPECT_TRUE(in_seen.frog_at_question);
    EXPECT_FALSE(in_seen.frog_at_walk_off) << "the frog faded and left before her walk-off ended";
    EXPECT_FALSE(in_seen.retry_enabled) << "no retry during the lesson";
    // Every step the player acts on, in order; the two that go on by
    // themselves after a moment (the shop's opening, the narration's fade)
    // may pass between two looks.
    std::vector<std::uint32_t> acted;
    for (std::uint32_t step = type_card_shop::STEP_SHOW_CARD_APPEAR_FIELD + 1;
         step <= type_card_shop::STEP_GUIDE_REINFORCE_BTN; ++step)
        if (type_card_shop::STEP_NARRATION3_END != step) acted.push_back(step);
    std::vector<std::uint32_t> seen;
    std::copy_if(in_seen.steps.begin(), in_seen.steps.end(), std::back_inserter(seen), [](std::uint32_t in_step) {
        return type_card_shop::STEP_SHOW_CARD_APPEAR_FIELD != in_step && type_card_shop::STEP_NARRATION3_END != in_step;
    });
    EXPECT_EQ(acted, seen);
    EXPECT_EQ(1u, std::count(in_seen.states.begin(), in_seen.states.end(), E::STATE_SHOW_CARD_SHOP_UI));
}

// Stage 20's start info opened from its button on the map and led on to its
// items, whose card row shows the worn cards; null if it did not open.
const ui::dress_room::equip_card::ready_card_row* ready_cards_of_stage_20(whole_program& io_program) {
    using info = ui::popups::start_info::start_info;
    auto world = kolu_test::run_hands::world();
    auto button = world ? world->get_worldmap()->get_stage_btn(STAGE_20) : nullptr;
    if (!button) return nullptr;
    button->click_btn();
    if (!io_program.run_until([] { return whole_program::popped_in<info>(layer_enum::LAYER_POPUP); })) return nullptr;
    auto popup = whole_program::on_layer<info>(layer_enum::LAYER_POPUP);
    io_program.frames(40);
    io_program.tap(*popup->start_button()->button());  // to the items
    io_program.frames(40);
    return dynamic_cast<const ui::dress_room::equip_card::ready_card_row*>(popup->item_step()->cards());
}

class tuto_card_shop_road_test : public ::testing::Test {
protected:
    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        auto& helps = logic::help::help_manager::getInstance();
        for (const auto type : seen_before_stage_20()) helps.push_data(type, false, false);
        logic::help::save_data::getInstance().save();
        rt::local_store::wait_for_writes();
        kolu_test::forget_the_process();
        program_->start();
    }
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program_->frames(2);
    }
    // World 1 cleared up to stage 19 in the stores, the program started
    // again on them and logged in to the map.
    bool to_stage_20() {
        if (!kolu_test::first_start_road(*program_).to_world_map()) return false;
        {
            rt::local_store::group seed;
            auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
            for (std::uint32_t level = 1; level <= LAST_CLEARED; ++level)
                stages.get_data_using_level(level, 0)->set_info(10000, 3);
            stages.set_last_level(LAST_CLEARED);
            logic::stage_data::save_data::getInstance().save();
            logic::world::info::world_info_manager::getInstance().get_data(0)->set_star(3 * LAST_CLEARED);
            seed.commit();
        }
        kolu_test::restart_program(program_);
        road_ = std::make_unique<kolu_test::first_start_road>(*program_);
        return kolu_test::run_hands(*program_).log_in_again() && road_->map_shown() &&
               kolu_test::close_package_offer(*program_);
    }

    kolu_test::resource_dirs dirs_;
    // The shipped settings, selling for real money in every build: a
    // returning player meets the login offer.
    kolu_test::game_settings shipped_{kolu_test::with_real_money_sales()};
    std::unique_ptr<whole_program> program_ = std::make_unique<whole_program>();
    std::unique_ptr<kolu_test::first_start_road> road_;
};

TEST_F(tuto_card_shop_road_test, stage_20s_first_clear_teaches_the_shop_and_gives_two_free_cards_offline) {
    ASSERT_TRUE(to_stage_20());
    ASSERT_FALSE(lessons().is_playing()) << "nothing on the map before stage 20";
    const double gold = logic::user::user_data::getInstance().gold();
    road_seen seen;
    ASSERT_NO_FATAL_FAILURE(play_to_the_reinforce_button(*program_, *road_, seen));
    expect_the_road(seen);
    auto& owned = logic::card::card_info_manager::getInstance();
    EXPECT_EQ(1u, owned.get_count(0)) << "the first free pick";
    EXPECT_EQ(1u, owned.get_count(1)) << "the second free pick";
    EXPECT_EQ(1, logic::card::card_manager::getInstance().get_equip_index(logic::card::card_enum::SLOT1))
        << "the second pick equipped";
    EXPECT_DOUBLE_EQ(gold, logic::user::user_data::getInstance().gold()) << "nothing charged";

    // Left in the shop, the program started again: the shop lesson does not
    // come back, and the map, stage 20 cleared and the compose lesson not yet
    // told, starts it. Its first step gives the material, empties the slot
    // and marks it told; the map's card-shop icon, alone open, leads into the
    // shop and to its compose button.
    kolu_test::restart_program(program_);
    road_ = std::make_unique<kolu_test::first_start_road>(*program_);
    ASSERT_TRUE(kolu_test::run_hands(*program_).log_in_again() && road_->map_shown());
    ASSERT_TRUE(program_->run_until([] { return lessons().is_playing(E::TYPE_CARD_COMPOSE); }, 600));
    ASSERT_TRUE(program_->run_until([] { return lessons().tutorial() && lessons().tutorial()->is_loaded(); }));
    program_->frames(60);
    EXPECT_FALSE(whole_program::on_layer<ui::popups::package_first::package_popup>(layer_enum::LAYER_POPUP_TOP))
        << "the arrival's offer waits: under the lesson's mask it could not be closed";
    EXPECT_EQ(6u, logic::card::card_info_manager::getInstance().get_count(0)) << "five more of each";
    EXPECT_EQ(6u, logic::card::card_info_manager::getInstance().get_count(1));
    EXPECT_EQ(-1, logic::card::card_manager::getInstance().get_equip_index(logic::card::card_enum::SLOT1));
    EXPECT_TRUE(logic::help::help_manager::getInstance().is_exist(help_enum::TYPE_STORY_CARD_COMPOSE));
    kolu_test::card_lesson_player pupil(*program_, E::TYPE_CARD_COMPOSE);
    ASSERT_TRUE(pupil.play_until(tutorial::logic::type::card::type_card_compose::STEP_CLICK_COMPOSE_BTN))
        << "stuck at " << lessons().current_step();
    EXPECT_TRUE(whole_program::popped_in<ui::card_shop::card_shop>(layer_enum::LAYER_POPUP_CARD_SHOP));
    EXPECT_EQ((std::vector<std::uint32_t>{0, 1, 2}), pupil.steps());

    // Marked told at its first step: left there, it is not told again.
    kolu_test::restart_program(program_);
    road_ = std::make_unique<kolu_test::first_start_road>(*program_);
    ASSERT_TRUE(kolu_test::run_hands(*program_).log_in_again() && road_->map_shown());
    EXPECT_FALSE(lessons().is_playing());
    EXPECT_EQ(6u, logic::card::card_info_manager::getInstance().get_count(0)) << "the material stays";
    // The offer a returning player meets, then world 2's book at the gate,
    // which the compose lesson told lets open by itself.
    ASSERT_TRUE(kolu_test::close_package_offer(*program_));
    EXPECT_TRUE(kolu_test::run_hands(*program_).popped<ui::popups::book_cover::book_cover>()) << "the gate's book";
}

// The whole road, offline: the shop's lesson through the free
// reinforcement and the shop's panels to its end, the shop closed onto a
// map that takes touches again with the card worn; at the next start the
// compose lesson to its end, whose end lets world 2's book open by itself.
TEST_F(tuto_card_shop_road_test, the_whole_shop_lesson_then_the_compose_lesson_open_world_2s_book_offline) {
    ASSERT_TRUE(to_stage_20());
    road_seen seen;
    ASSERT_NO_FATAL_FAILURE(play_to_the_reinforce_button(*program_, *road_, seen));
    kolu_test::card_lesson_player rest(*program_, E::TYPE_CARD_SHOP);
    ASSERT_TRUE(rest.play_until()) << "stuck at " << lessons().current_step();
    EXPECT_FALSE(lessons().is_playing());
    EXPECT_EQ(std::vector<std::uint32_t>{}, rest.frames_off_target()) << "each frame round the control it names";
    EXPECT_EQ(type_card_shop::STEP_FROG_EXPLAIN11, rest.steps().back()) << "whose touch ends it";
    auto& owned = logic::card::card_info_manager::getInstance();
    EXPECT_EQ(2u, owned.get_count(0) + owned.get_count(1)) << "one copy spent, one gained";
    EXPECT_TRUE(2u == owned.get_count(0) || 2u == owned.get_count(1)) << "the reinforcement held";
    auto shop = whole_program::on_layer<ui::card_shop::card_shop>(layer_enum::LAYER_POPUP_CARD_SHOP);
    ASSERT_TRUE(shop);
    program_->tap(*shop->close_button());
    ASSERT_TRUE(program_->run_until(
        [] { return !whole_program::on_layer<ui::card_shop::card_shop>(layer_enum::LAYER_POPUP_CARD_SHOP); }));
    auto world = kolu_test::run_hands::world();
    ASSERT_TRUE(world && world->get_worldmap());
    EXPECT_TRUE(program_->run_until([&] { return world->visible() && world->get_worldmap()->touchable(); }))
        << "the map takes touches again";
    EXPECT_EQ(1, logic::card::card_manager::getInstance().get_equip_index(logic::card::card_enum::SLOT1))
        << "the card worn";
    // The next stage's start info shows it in its first card slot.
    const auto* row = ready_cards_of_stage_20(*program_);
    ASSERT_TRUE(row) << "stage 20's start info at its items";
    const auto& slot = row->group()->slot1();
    EXPECT_EQ(1, slot->card_index());
    EXPECT_TRUE(program_->run_until([&] { return slot->card()->pic()->is_picture_shown(); })) << "its picture";

    kolu_test::restart_program(program_);
    road_ = std::make_unique<kolu_test::first_start_road>(*program_);
    ASSERT_TRUE(kolu_test::run_hands(*program_).log_in_again() && road_->map_shown());
    ASSERT_TRUE(program_->run_until([] { return lessons().is_playing(E::TYPE_CARD_COMPOSE); }, 600));
    kolu_test::card_lesson_player compose(*program_, E::TYPE_CARD_COMPOSE);
    ASSERT_TRUE(compose.play_until()) << "stuck at " << lessons().current_step();
    EXPECT_FALSE(lessons().is_playing());
    EXPECT_EQ(std::vector<std::uint32_t>{}, compose.frames_off_target()) << "each frame round the control it names";
    EXPECT_EQ(tutorial::logic::type::card::type_card_compose::STEP_CLICK_CLOSE, compose.steps().back())
        << "whose close ends it";
    const std::int32_t worn = logic::card::card_manager::getInstance().get_equip_index(logic::card::card_enum::SLOT1);
    EXPECT_LE(0, worn) << "the new card worn";
    EXPECT_NE(1, worn);
    // The arrival's offer, held while the lesson ran, comes first, over the
    // shop; the shop closed, world 2's book stands on the map.
    ASSERT_TRUE(kolu_test::close_package_offer(*program_));
    shop = whole_program::on_layer<ui::card_shop::card_shop>(layer_enum::LAYER_POPUP_CARD_SHOP);
    ASSERT_TRUE(shop);
    program_->tap(*shop->close_button());
    ASSERT_TRUE(program_->run_until(
        [] { return !whole_program::on_layer<ui::card_shop::card_shop>(layer_enum::LAYER_POPUP_CARD_SHOP); }));
    EXPECT_TRUE(kolu_test::run_hands(*program_).popped<ui::popups::book_cover::book_cover>())
        << "world 2's book opens by itself";
}

class tuto_card_shop_online_test : public kolu_test::online_program_test {
protected:
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program.frames(2);
        server->stop();
    }
    kolu_test::player_answers players_{conf::CURRENT_VERSION};
};

TEST_F(tuto_card_shop_online_test, both_lessons_picks_equip_reinforcement_and_compose_reach_the_server_and_its_record_keeps_them) {
    start_online();
    players_.install(*server);
    ASSERT_TRUE(program.run_until([] { return login() && login()->start_button() && login()->start_button()->visible(); },
                                  2400));
    const std::string uid = logic::user::user_data::getInstance().uid();
    std::vector<std::string> helps;
    for (const auto type : seen_before_stage_20()) helps.push_back(std::to_string(logic::help::to_number(type)));
    ASSERT_TRUE(kolu_test::known_named_player(players_, uid, helps));
    {
        auto record = *players_.find(uid);
        for (std::int64_t level = 1; level <= LAST_CLEARED; ++level) record.progress.stages[level] = {10000, 3};
        record.progress.worlds[1].star = 3 * LAST_CLEARED;
        record.progress.worlds[1].did_unlock = true;
        players_.add_player(record);
    }
    program.tap(*login()->start_button());
    ASSERT_TRUE(map_shown());
    kolu_test::close_package_offer(program);
    kolu_test::first_start_road road(program);
    ASSERT_TRUE(road.map_shown());
    road_seen seen;
    ASSERT_NO_FATAL_FAILURE(play_to_the_reinforce_button(program, road, seen));
    expect_the_road(seen);
    EXPECT_EQ(2u, server->received("card_pick_tuto_req").size());
    const auto cards = players_.cards().of(uid);
    EXPECT_EQ(1, cards.copies.count(0) ? cards.copies.at(0) : 0);
    EXPECT_EQ(1, cards.copies.count(1) ? cards.copies.at(1) : 0);
    ASSERT_TRUE(program.run_until([&] { return 1 == players_.cards().of(uid).slots[0]; }, 600))
        << "the equip reached the server";
    EXPECT_EQ(1u, logic::card::card_info_manager::getInstance().get_count(1));
    EXPECT_EQ(1, logic::card::card_manager::getInstance().get_equip_index(logic::card::card_enum::SLOT1));

    // The free reinforcement goes to the server once, and the lesson ends in the shop.
    kolu_test::card_lesson_player rest(program, E::TYPE_CARD_SHOP);
    ASSERT_TRUE(rest.play_until()) << "stuck at " << lessons().current_step();
    EXPECT_FALSE(lessons().is_playing());
    EXPECT_EQ(1u, server->received("card_reinforce_tuto_req").size());
    const auto after = players_.cards().of(uid);
    const auto copies = [&](std::int64_t in_card) { return after.copies.count(in_card) ? after.copies.at(in_card) : 0; };
    EXPECT_EQ(2, copies(0) + copies(1)) << "one copy spent, one gained, on the server's record";
    auto& owned = logic::card::card_info_manager::getInstance();
    EXPECT_EQ(static_cast<std::uint64_t>(copies(0)), owned.get_count(0)) << "the device agrees";
    EXPECT_EQ(static_cast<std::uint64_t>(copies(1)), owned.get_count(1));

    // The next start: the map, stage 20 cleared on the server's record and
    // the compose lesson not yet told, plays it; its material and its
    // compose reach the server once each, and its end lets world 2's book
    // open by itself.
    kolu_test::restart_program(program);
    ASSERT_TRUE(kolu_test::run_hands(program).log_in_again() && map_shown());
    ASSERT_TRUE(program.run_until([] { return lessons().is_playing(E::TYPE_CARD_COMPOSE); }, 600));
    kolu_test::card_lesson_player compose(program, E::TYPE_CARD_COMPOSE);
    ASSERT_TRUE(compose.play_until()) << "stuck at " << lessons().current_step();
    EXPECT_FALSE(lessons().is_playing());
    EXPECT_EQ(std::vector<std::uint32_t>{}, compose.frames_off_target()) << "each frame round the control it names";
    EXPECT_EQ(tutorial::logic::type::card::type_card_compose::STEP_CLICK_CLOSE, compose.steps().back())
        << "whose close ends it";
    EXPECT_EQ(1u, server->received("card_compose_tuto_add_card_req").size());
    EXPECT_EQ(1u, server->received("card_compose_tuto_req").size());
    const auto composed = players_.cards().of(uid);
    for (const auto& [card, count] : composed.copies)
        EXPECT_EQ(static_cast<std::uint64_t>(std::max<std::int64_t>(0, count)),
                  logic::card::card_info_manager::getInstance().get_count(card))
            << "card " << card << ": the device agrees with the record";
    const std::int32_t worn = logic::card::card_manager::getInstance().get_equip_index(logic::card::card_enum::SLOT1);
    EXPECT_LE(0, worn) << "the new card worn";
    EXPECT_TRUE(program.run_until([&] { return worn == players_.cards().of(uid).slots[0]; }, 600))
        << "and on the server";
    const std::string compose_told = std::to_string(logic::help::to_number(help_enum::TYPE_STORY_CARD_COMPOSE));
    EXPECT_TRUE(program.run_until(
        [&] {
            const auto record = players_.find(uid);  // a copy: keep it while reading
            if (!record) return false;
            const auto& told = record->progress.helps;
            return 0 < std::count(told.begin(), told.end(), compose_told);
        },
        600))
        << "help 95 on the server's record";
    EXPECT_TRUE(logic::help::help_manager::getInstance().is_exist(help_enum::TYPE_STORY_CARD_COMPOSE));
    kolu_test::close_package_offer(program);
    auto shop = whole_program::on_layer<ui::card_shop::card_shop>(layer_enum::LAYER_POPUP_CARD_SHOP);
    ASSERT_TRUE(shop);
    program.tap(*shop->close_button());
    ASSERT_TRUE(program.run_until(
        [] { return !whole_program::on_layer<ui::card_shop::card_shop>(layer_enum::LAYER_POPUP_CARD_SHOP); }));
    EXPECT_TRUE(kolu_test::run_hands(program).popped<ui::popups::book_cover::book_cover>())
        << "world 2's book opens by itself";
}

}  // namespace
