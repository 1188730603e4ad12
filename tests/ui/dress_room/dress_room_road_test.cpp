// A costume set bought and played in, in the whole program as a player
// meets it. Offline, with gold and the magician's challenge met: the map's
// dress-room icon opens the room, the magician's card is previewed, the
// room's lock asks the gold question and OK buys it; the bought popup
// closes into the room with the set worn; the stage's start information
// shows the heroine in it, the run's coin pick-up reaches wider, and the
// set's experience from the run and the worn set survive a restart of the
// program on the same storage. A trial started from the heroine's bubble
// ends in its offer, whose close goes back to the map with the worn set as
// it was: won at once for the magician, played on the board to its end for
// the viking.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/user/user_data.h"
#include "runtime/io/file_roots.h"
#include "stages/game/stage_field.h"
#include "stages/world/hud/dress_room_btn.h"
#include "stages/world/stage_world.h"
#include "support/app/first_start_road.h"
#include "support/app/online_program.h"
#include "support/app/program_restart.h"
#include "support/app/run_hands.h"
#include "support/app/seen_helps.h"
#include "support/app/whole_program.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/dress_room/card/card.h"
#include "ui/dress_room/dress_room.h"
#include "ui/figure/body.h"
#include "ui/popups/help/help.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/dress_bought/dress_bought.h"
#include "ui/popups/dress_trial/dress_trial.h"
#include "ui/popups/start_info/start_info.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using logic::dress_room::full_set::full_set_manager;
using logic::dress_room::full_set::info::full_set_info_manager;

constexpr std::uint32_t MAGICIAN = 1;
constexpr std::uint32_t VIKING = 2;
// The magician's hat among the dress parts.
constexpr std::int32_t MAGICIAN_HEAD = 3;
// Her own clothes' pick-up: the eight cells round her and her own.
constexpr std::size_t PLAIN_PICK_UP = 9;

std::shared_ptr<ui::dress_room::dress_room> room() {
    return whole_program::on_layer<ui::dress_room::dress_room>(layer_enum::LAYER_POPUP_DRESS_ROOM);
}
std::shared_ptr<ui::dress_room::card::card> strip() {
    return whole_program::on_layer<ui::dress_room::card::card>(layer_enum::LAYER_POPUP_DRESS_ROOM_CARD);
}
bool settled(const std::shared_ptr<ui::popup::gpu::popup>& in_popup) {
    return in_popup && in_popup->is_built() && in_popup->visible() && 0 == in_popup->tween_state();
}

// From the map with the first-visit start information closed, the dress
// icon tapped and the room settled with its strip.
bool open_room_from_the_map(whole_program& io_program) {
    using info = ui::popups::start_info::start_info;
    if (whole_program::popped_in<info>(layer_enum::LAYER_POPUP)) {
        io_program.tap(*whole_program::on_layer<info>(layer_enum::LAYER_POPUP)->close_button());
        if (!io_program.run_until([] { return !whole_program::on_layer<info>(layer_enum::LAYER_POPUP); })) return false;
    }
    auto world = kolu_test::run_hands::world();
    if (!world || !world->btn_dress_room() || !world->btn_dress_room()->btn()) return false;
    // The map takes touches again once the closed popup's frames are over.
    io_program.frames(120);
    io_program.tap(*world->btn_dress_room()->btn());
    if (!io_program.run_until([&] { return settled(room()) && settled(strip()); })) return false;
    io_program.frames(30);
    return true;
}

class dress_room_road_test : public ::testing::Test {
protected:
    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        kolu_test::store_map_lessons_seen();
        program_->start();
    }
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program_->frames(2);
    }

    std::shared_ptr<ui::popups::dress_bought::dress_bought> bought() {
        return whole_program::on_layer<ui::popups::dress_bought::dress_bought>(layer_enum::LAYER_POPUP_TOP);
    }
    std::shared_ptr<ui::popups::common::common_popup> question() {
        return whole_program::on_layer<ui::popups::common::common_popup>(layer_enum::LAYER_COMMON_POPUP);
    }
    bool open_room_from_the_map() { return ::open_room_from_the_map(*program_); }

    kolu_test::resource_dirs dirs_;
    kolu_test::game_settings shipped_;
    std::unique_ptr<whole_program> program_ = std::make_unique<whole_program>();
};

TEST_F(dress_room_road_test, the_magicians_set_bought_with_gold_is_worn_in_the_run_and_kept_across_a_restart) {
    kolu_test::first_start_road road(*program_);
    ASSERT_TRUE(road.to_world_map());
    auto& progress = full_set_info_manager::getInstance();
    auto& sets = full_set_manager::getInstance();
    auto& user = logic::user::user_data::getInstance();
    ASSERT_TRUE(progress.set_exp(0, 100000)) << "the heroine's level meets the magician's challenge";
    user.set_gold(user.gold() + 10000);
    const double gold = user.gold();

    ASSERT_TRUE(open_room_from_the_map());
    auto magician = strip()->card_list()->item_of_set(MAGICIAN);
    ASSERT_TRUE(magician);
    program_->tap(*magician->card_button());
    program_->frames(40);
    ASSERT_EQ(static_cast<std::int64_t>(MAGICIAN), room()->select_full_set_index()) << "previewed";
    ASSERT_TRUE(room()->lock_button()->visible());
    program_->tap(*room()->lock_button());
    ASSERT_TRUE(program_->run_until([&] { return settled(question()); })) << "the gold question";
    EXPECT_EQ(gold, user.gold()) << "nothing charged before OK";
    program_->tap(*question()->button_of(ui::popups::common::common_popup::BTN_OK));
    ASSERT_TRUE(program_->run_until([&] { return settled(bought()); }));
    EXPECT_EQ(gold - 10000, user.gold()) << "charged once";
    EXPECT_EQ(MAGICIAN, sets.current_full_set_index());
    program_->tap(*bought()->ok_button());
    ASSERT_TRUE(program_->run_until([&] { return !bought(); }));
    EXPECT_EQ(static_cast<std::int64_t>(MAGICIAN), room()->select_full_set_index());
    EXPECT_FALSE(room()->lock_button()->visible());
    program_->tap(*room()->close_button());
    ASSERT_TRUE(program_->run_until([&] { return !room() && !strip(); }));
    ASSERT_TRUE(kolu_test::run_hands(*program_).map_loaded());

    // The start information's heroine wears the hat.
    auto* marker = kolu_test::run_hands::world()->get_worldmap()->play_stage_btn();
    ASSERT_TRUE(program_->run_until([&] { return marker->visible() && marker->plate()->visible(); }));
    program_->frames(60);
    program_->tap(*marker->plate());
    using info = ui::popups::start_info::start_info;
    ASSERT_TRUE(program_->run_until([] { return whole_program::popped_in<info>(layer_enum::LAYER_POPUP); }));
    auto start = whole_program::on_layer<info>(layer_enum::LAYER_POPUP);
    program_->frames(40);
    program_->tap(*start->start_button()->button());
    program_->frames(60);
    ASSERT_TRUE(start->item_step() && start->item_step()->heroine() && start->item_step()->heroine()->view());
    auto* body = start->item_step()->heroine()->view()->body();
    ASSERT_TRUE(body);
    EXPECT_EQ(MAGICIAN_HEAD, body->head_index());

        kolu_test::run_hands hands(*program_);
    int starts = 0;
    auto heard = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_START,
                                                                    [&](rt::event&) { ++starts; });
    program_->tap(*start->start_button()->button());
    // First-time tips come before the start; each is confirmed.
    using tip_popup = ui::popups::help::help;
    for (int tip = 0; tip < 8 && 0 == starts; ++tip) {
        if (!program_->run_until([&] { return 0 < starts || whole_program::popped_in<tip_popup>(layer_enum::LAYER_POPUP); }))
            break;
        if (0 < starts) break;
        program_->frames(60);
        program_->tap(*whole_program::on_layer<tip_popup>(layer_enum::LAYER_POPUP)->confirm());
        program_->frames(30);
    }
    ASSERT_TRUE(program_->run_until([&] { return 0 < starts; }));
    ASSERT_LE(1u, hands.play_to_the_success_form());
    // She ran in it: her coin pick-up reached beyond the cells round her.
    auto field = whole_program::screen<stages::game::stage_field>(stage_enum::ID_FIELD);
    ASSERT_TRUE(field && field->hero() && field->hero()->coin_absorption());
    EXPECT_LT(PLAIN_PICK_UP, field->hero()->coin_absorption()->relative_count());
    ASSERT_TRUE(hands.close_to_the_map());
    const std::int64_t exp = progress.get_exp(MAGICIAN);
    EXPECT_LT(0, exp) << "the run gave the worn set experience";

    kolu_test::restart_program(program_);
    ASSERT_TRUE(kolu_test::run_hands(*program_).log_in_again());
    EXPECT_EQ(exp, full_set_info_manager::getInstance().get_exp(MAGICIAN));
    EXPECT_TRUE(full_set_info_manager::getInstance().is_bought(MAGICIAN));
    EXPECT_EQ(MAGICIAN, full_set_manager::getInstance().current_full_set_index());
}

TEST_F(dress_room_road_test, a_trial_run_ends_in_its_offer_and_back_leaves_the_worn_set_as_it_was) {
    kolu_test::first_start_road road(*program_);
    ASSERT_TRUE(road.to_world_map());
    ASSERT_TRUE(open_room_from_the_map());
    auto& sets = full_set_manager::getInstance();
    program_->tap(*strip()->card_list()->item_of_set(MAGICIAN)->card_button());
    program_->frames(60);
    auto trial_button = room()->room_character()->bubble()->btn_write();
    ASSERT_TRUE(trial_button && trial_button->visible()) << "a set not owned offers its trial";
    program_->tap(*trial_button);
    using trial = ui::popups::dress_trial::dress_trial;
    auto offer = [] { return whole_program::on_layer<trial>(layer_enum::LAYER_POPUP_DRESS_ROOM_CARD); };
    ASSERT_TRUE(program_->run_until([&] { return settled(offer()); }));
    ASSERT_TRUE(offer()->is_trial_start());
    program_->tap(*offer()->start_button());

    // The trial run, won at once as the game screen wins one; a trial
    // ends in its offer, not in the success form.
    EXPECT_EQ(0u, kolu_test::run_hands(*program_).win_this_run());
    EXPECT_EQ(static_cast<std::int32_t>(MAGICIAN), sets.trial_full_set_index());
    ASSERT_TRUE(program_->run_until([&] { return settled(offer()); }, 60 * 60)) << "the trial's end offer";
    EXPECT_FALSE(offer()->is_trial_start());
    EXPECT_EQ(0u, sets.current_full_set_index());
    program_->tap(*offer()->close_button());
    ASSERT_TRUE(kolu_test::run_hands(*program_).map_loaded()) << "back to the map";
    EXPECT_FALSE(sets.is_trial_full_set());
    EXPECT_EQ(0u, sets.current_full_set_index()) << "the worn set is as it was";
    EXPECT_FALSE(full_set_info_manager::getInstance().is_bought(MAGICIAN));
}

// The viking's trial as a player meets it: started from the dress room
// (the bubble's trial button, the trial popup's start), its real stage
// played on the board to its end, which opens the offer; back leaves the
// worn set and what she owns as they were.
TEST_F(dress_room_road_test, the_vikings_trial_stage_played_to_its_end_opens_the_offer) {
    kolu_test::first_start_road road(*program_);
    ASSERT_TRUE(road.to_world_map());
    ASSERT_TRUE(open_room_from_the_map());
    auto& sets = full_set_manager::getInstance();
    program_->tap(*strip()->card_list()->item_of_set(VIKING)->card_button());
    program_->frames(60);
    program_->tap(*room()->room_character()->bubble()->btn_write());
    using trial = ui::popups::dress_trial::dress_trial;
    auto offer = [] { return whole_program::on_layer<trial>(layer_enum::LAYER_POPUP_DRESS_ROOM_CARD); };
    ASSERT_TRUE(program_->run_until([&] { return settled(offer()); }));
    ASSERT_TRUE(offer()->is_trial_start());
    program_->tap(*offer()->start_button());

    kolu_test::run_hands hands(*program_);
    ASSERT_TRUE(hands.play_to_the_result()) << "the trial stage played to its end";
    auto field = whole_program::screen<stages::game::stage_field>(stage_enum::ID_FIELD);
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->game_data().is_trial_stage());
    // A trial keeps no end record: the run's own score shows it was played.
    EXPECT_LT(0, field->game_data().total_score()) << "played, not skipped";
    EXPECT_EQ(static_cast<std::int32_t>(VIKING), sets.trial_full_set_index()) << "she ran in the viking's set";
    ASSERT_TRUE(program_->run_until([&] { return settled(offer()); }, 60 * 60)) << "the trial's end offer";
    EXPECT_FALSE(offer()->is_trial_start());
    EXPECT_EQ(static_cast<std::int64_t>(VIKING), offer()->full_set_index());
    EXPECT_FALSE(field->result_scene()->result_success() && field->result_scene()->result_success()->visible())
        << "a trial ends in its offer, not in the success form";
    program_->tap(*offer()->close_button());
    ASSERT_TRUE(hands.map_loaded()) << "back to the map";
    EXPECT_FALSE(sets.is_trial_full_set());
    EXPECT_EQ(0u, sets.current_full_set_index());
    EXPECT_FALSE(full_set_info_manager::getInstance().is_bought(VIKING));
}

// Online the room reads the player's own message from the server: it is
// answered, and no network-error popup covers the room.
class dress_room_online_road_test : public kolu_test::player_record_test {};

TEST_F(dress_room_online_road_test, the_room_reads_the_players_message_from_the_server_and_stays_usable) {
    const std::string uid = log_in_to_the_map(players_);
    ASSERT_FALSE(uid.empty());
    {
        auto me = *players_.find(uid);
        me.input_msg = "오늘도 달린다";
        players_.add_player(me);
    }
    ASSERT_TRUE(open_room_from_the_map(program));
    ASSERT_TRUE(program.run_until([] { return "오늘도 달린다" == logic::user::user_data::getInstance().input_msg(); }, 600));
    EXPECT_FALSE(server->received("input_msg_get_req").empty());
    program.frames(600);
    EXPECT_FALSE(ui::popup::gpu::popup_manager::getInstance().is_show(ui::popup::gpu::popup_enums::POPUP_NETWORK_ERROR));
    EXPECT_TRUE(settled(room()));
}

}  // namespace
