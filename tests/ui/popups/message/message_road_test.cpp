// Rewards arrive as messages, in the whole program as a player meets them.
// Offline: a new player plays stage 1's lesson and then stage 2, whose
// first clear puts its 300 gold in the box; the map's mail badge reads 1,
// its tap opens the box, the take pays the gold once and the badge goes,
// and a restart of the program on the same storage shows the same. A
// player who has cleared world 1 plays stage 21 (its drag lesson first),
// whose card draw arrives the same way and, taken, puts a card in the card
// store. Online: a heart that a second player on the stand-in game server
// sends is taken from the box, and the server's record counts it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/card/card_info_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_end_data.h"
#include "logic/game/game_enum.h"
#include "logic/heart/heart_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/enums.h"
#include "logic/message/connect_manager.h"
#include "logic/message/data/message_data.h"
#include "logic/message/message_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/save_data.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_data.h"
#include "logic/world/info/world_info_manager.h"
#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "stages/game/game_data.h"
#include "stages/game/result/success/form_success.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/state_result.h"
#include "stages/login/stage_login.h"
#include "stages/world/hud/msg_box_icon.h"
#include "stages/world/stage_world.h"
#include "support/app/common_notice.h"
#include "support/app/drag_lesson_road.h"
#include "support/app/first_start_road.h"
#include "support/app/online_program.h"
#include "support/app/package_offer.h"
#include "support/app/program_restart.h"
#include "support/app/run_hands.h"
#include "support/app/seen_helps.h"
#include "support/app/whole_program.h"
#include "support/game/board_player.h"
#include "support/game/lesson_player.h"
#include "support/game_server/player_answers.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/gpu/decoration.h"
#include "ui/hud_icon/alarm.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/help/help.h"
#include "ui/popups/message/item.h"
#include "ui/popups/message/message.h"
#include "ui/popups/message/message_list.h"
#include "ui/popups/new_item/new_item_gpu.h"
#include "ui/util/gpu/text_button.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using logic::reward::reward_enum;
using ui::popups::message::message;

// What a player does with the program: plays a run to its success form
// and back to the map (run_hands), opens the box from the map's mail icon
// and takes a row.
class player_hands : public kolu_test::run_hands {
public:
    using run_hands::run_hands;

    // The mail badge's number; "" while it hides.
    static std::string badge() {
        auto* mail = world() ? world()->icon_msg_box() : nullptr;
        if (!mail || !mail->is_alarm_shown()) return "";
        return mail->get_alarm()->text();
    }

    // The mail icon's figure tapped, and the box popped in.
    std::shared_ptr<message> open_box() {
        const auto& figure = world()->icon_msg_box()->deco();
        program_.tap(*figure);
        std::shared_ptr<message> box;
        program_.run_until([&] {
            box = top_popup<message>();
            return box && box->visible() && 0 == box->tween_state();
        });
        if (box) program_.frames(20);
        return box;
    }

    // The rows that show a record now, in order.
    static std::vector<std::shared_ptr<ui::popups::message::item>> rows(const message& in_box) {
        std::vector<std::shared_ptr<ui::popups::message::item>> shown;
        for (const auto& row : in_box.rows()->item_vec()) {
            auto each = std::static_pointer_cast<ui::popups::message::item>(row);
            if (each->sprite() && (each->record().message || each->record().request)) shown.push_back(each);
        }
        return shown;
    }

    // The box's close button once it can be touched, and the box gone.
    bool close_box(const std::shared_ptr<message>& in_box) {
        // A take's request holds the screen behind the loading circle until
        // its answer.
        if (!program_.run_until([] { return !loading_in_the_way(); })) return false;
        program_.tap(*in_box->close_button());
        return program_.run_until([] { return !top_popup<message>(); });
    }
};

class message_road_test : public ::testing::Test {
protected:
    // Runs on which the board-reading player reaches the goal of stage 2,
    // and of stage 21 (after its drag lesson; the loading tips draw their
    // card after the seed).
    static constexpr std::uint64_t SECOND_STAGE_SEED = 1;
    static constexpr std::uint64_t WORLD_2_SEED = 7;
    static constexpr std::int32_t SECOND_STAGE = 102;

    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        kolu_test::store_map_lessons_seen();
        program_->start();
    }
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program_->frames(2);
    }

    // The road's start of each run: the same board, however many frames
    // the road took before it.
    static rt::subscription seed_each_run(std::uint64_t in_seed) {
        return logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_START, [in_seed](rt::event&) {
            rt::loop::current().rng().seed(in_seed);
        });
    }

    player_hands& hands() { return *hands_; }
    void restart() {
        kolu_test::restart_program(program_);
        hands_ = std::make_unique<player_hands>(*program_);
    }

    kolu_test::resource_dirs dirs_;
    // The shipped settings, selling for real money in every build: a
    // returning player meets the login offer.
    kolu_test::game_settings shipped_{kolu_test::with_real_money_sales()};
    std::unique_ptr<whole_program> program_ = std::make_unique<whole_program>();
    std::unique_ptr<player_hands> hands_ = std::make_unique<player_hands>(*program_);
};

TEST_F(message_road_test, stage_2s_first_clear_arrives_in_the_box_and_its_take_pays_300_gold_once) {
    auto seeded = seed_each_run(SECOND_STAGE_SEED);
    kolu_test::first_start_road road(*program_);
    ASSERT_TRUE(road.to_world_map());
    for (const auto type : kolu_test::map_lesson_helps())
        EXPECT_TRUE(logic::help::help_manager::getInstance().is_exist(type)) << "kept through the first start";
    ASSERT_EQ(1, road.start_current_stage());
    ASSERT_LE(1u, hands().play_to_the_success_form()) << "stage 1's lesson";
    ASSERT_TRUE(hands().close_to_the_map());
    ASSERT_EQ(1u, hands().notices().size());
    EXPECT_NE(std::string::npos, hands().notices()[0].find("30")) << "the tutorial's end names its reward";
    EXPECT_EQ("", hands().badge()) << "and pays it on the spot";

    ASSERT_EQ(1, road.start_current_stage(SECOND_STAGE));
    EXPECT_FALSE(tutorial::logic::tutorial_manager::getInstance().is_playing());
    ASSERT_LE(1u, hands().play_to_the_success_form()) << "stage 2";
    ASSERT_EQ(1u, hands().rewards_shown().size()) << "the new-item popup named the reward";
    EXPECT_NE(std::string::npos, hands().rewards_shown()[0].find("300"));
    auto& user = logic::user::user_data::getInstance();
    const double gold = user.gold();
    ASSERT_TRUE(hands().close_to_the_map());
    EXPECT_EQ(gold, user.gold()) << "nothing paid before the take";
    EXPECT_EQ("1", hands().badge());

    auto box = hands().open_box();
    ASSERT_TRUE(box);
    EXPECT_EQ(message::TAB_ITEM, box->current_tab()) << "a gift of gold stands on the item tab";
    auto rows = player_hands::rows(*box);
    ASSERT_EQ(1u, rows.size());
    ASSERT_TRUE(rows[0]->record().message);
    EXPECT_EQ(reward_enum::TYPE_GOLD, rows[0]->record().message->type());
    ASSERT_TRUE(rows[0]->take_button() && rows[0]->take_button()->visible());
    program_->tap(*rows[0]->take_button());
    program_->tap(*rows[0]->take_button());
    program_->frames(30);
    EXPECT_EQ(gold + 300, user.gold()) << "paid once";
    EXPECT_TRUE(box->is_empty_shown());
    ASSERT_TRUE(hands().close_box(box));
    EXPECT_EQ("", hands().badge());

    // The program closed and started again: the gold stays, the box empty.
    restart();
    ASSERT_TRUE(hands().log_in_again());
    EXPECT_EQ(gold + 300, logic::user::user_data::getInstance().gold());
    EXPECT_TRUE(logic::message::message_manager::getInstance().data().empty());
    EXPECT_EQ("", hands().badge());
}

// A box fuller than its list shows, opened from the map's mail icon, and a
// finger dragged up the list through the program's own input: the rows
// follow it, wherever the box was placed after its list was made.
TEST_F(message_road_test, a_drag_up_a_full_box_scrolls_its_rows_with_the_finger) {
    kolu_test::first_start_road road(*program_);
    ASSERT_TRUE(road.to_world_map());
    kolu_test::seed_world_1_cleared();
    restart();
    ASSERT_TRUE(hands().log_in_again());
    ASSERT_TRUE(kolu_test::close_package_offer(*program_)) << "the login offer of a returning player";
    auto& messages = logic::message::message_manager::getInstance();
    constexpr std::uint32_t GIFTS = 12;
    for (std::uint32_t gift = 0; gift < GIFTS; ++gift)
        ASSERT_TRUE(messages.push_data(
            logic::message::data::message_data(gift, "gift" + std::to_string(gift), reward_enum::TYPE_GOLD, 10, 0)));
    auto box = hands().open_box();
    ASSERT_TRUE(box);
    ASSERT_EQ(GIFTS, box->rows()->item_vec().size());
    const auto& viewport = box->rows()->sprite();
    ASSERT_TRUE(viewport->clip_rect());
    const rt::rect view = viewport->transformation_to(nullptr).transform_rect(*viewport->clip_rect());
    const double x = view.x + view.width / 2;
    const double from = view.y + view.height * 0.8;
    const double travel = view.height * 0.5;
    const double content_before = box->rows()->mask()->y();

    auto& input = program_->app();
    input.pointer_down(x, from);
    program_->frames(1);
    constexpr int STEPS = 10;
    for (int step = 1; step <= STEPS; ++step) {
        input.pointer_move(x, from - travel * step / STEPS, true);
        program_->frames(1);
    }
    const double moved = content_before - box->rows()->mask()->y();
    input.pointer_up(x, from - travel);
    program_->frames(60);
    // The finger's travel in design units, less the whole units the list
    // takes per move.
    EXPECT_NEAR(travel / logic::enums::RESOLUTION_RATIO, moved, STEPS) << "the rows followed the finger";
    EXPECT_LE(moved, content_before - box->rows()->mask()->y()) << "and a flick or rest keeps them there";
    ASSERT_TRUE(hands().close_box(box));
}

// Every copy of every card the card store holds.
std::int64_t cards_owned() {
    std::int64_t owned = 0;
    for (const auto& [card, info] : logic::card::card_info_manager::getInstance().data_dic()) owned += info.count();
    return owned;
}

TEST_F(message_road_test, stage_21s_card_draw_arrives_in_the_box_and_its_take_puts_a_card_in_the_store) {
    kolu_test::first_start_road road(*program_);
    ASSERT_TRUE(road.to_world_map());
    kolu_test::seed_world_1_cleared();
    restart();
    ASSERT_TRUE(hands().log_in_again());
    const std::int64_t owned = cards_owned();

    auto seeded = seed_each_run(WORLD_2_SEED);
    kolu_test::first_start_road again(*program_);
    ASSERT_TRUE(again.map_shown());
    ASSERT_TRUE(kolu_test::close_package_offer(*program_)) << "the login offer of a returning player";
    ASSERT_EQ(1, again.start_current_stage(kolu_test::drag_lesson_player::FIRST_STAGE_OF_WORLD_2));
    // Every start of stage 21 opens with the drag lesson.
    ASSERT_TRUE(kolu_test::drag_lesson_player(*program_).play_through());
    ASSERT_LE(1u, hands().play_to_the_success_form()) << "stage 21";
    ASSERT_EQ(1u, hands().rewards_shown().size());
    ASSERT_TRUE(hands().close_to_the_map());
    EXPECT_EQ("1", hands().badge());

    auto box = hands().open_box();
    ASSERT_TRUE(box);
    auto rows = player_hands::rows(*box);
    ASSERT_EQ(1u, rows.size());
    ASSERT_TRUE(rows[0]->record().message);
    EXPECT_EQ(reward_enum::TYPE_PICK_CARD_NORMAL, rows[0]->record().message->type());
    program_->tap(*rows[0]->take_button());
    program_->frames(30);
    EXPECT_EQ(owned + 1, cards_owned()) << "the draw added one card";
    EXPECT_TRUE(logic::message::message_manager::getInstance().data().empty());
    ASSERT_TRUE(hands().close_box(box));
    EXPECT_EQ("", hands().badge());

    // The card store holds it after a restart.
    restart();
    ASSERT_TRUE(hands().log_in_again());
    EXPECT_EQ(owned + 1, cards_owned()) << "read back from the card store";
}

// A returning player logged in to the map from the login screen, and a
// second player on the same stand-in game server who sends them hearts.
class message_online_road_test : public kolu_test::online_program_test {
protected:
    void SetUp() override {
        start_online();
        players_.install(*server);
        kolu_test::player_answers::player friend_;
        friend_.uid = SENDER;
        friend_.nickname = "토끼";
        players_.add_player(friend_);
    }
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program.frames(2);
        server->stop();
    }

    // A heart from the second player, as their own game sends it.
    bool heart_from_the_friend(const std::string& in_to) {
        kolu_test::game_server_request send;
        send.packet = "heart_send_req";
        send.fields = {{"uid", SENDER}, {"receiver", in_to}};
        return players_.answer(send).has_value();
    }
    std::int64_t server_hearts(const std::string& in_uid) const { return players_.find(in_uid)->progress.hearts.heart; }

    static constexpr const char* SENDER = "kolu_friend";
    kolu_test::player_answers players_{conf::CURRENT_VERSION};
    player_hands hands_{program};
};

TEST_F(message_online_road_test, a_heart_another_player_sent_is_taken_from_the_box_and_the_server_counts_it) {
    const std::string uid = log_in_to_the_map(players_);
    ASSERT_FALSE(uid.empty());
    ASSERT_TRUE(hands_.map_loaded());
    EXPECT_EQ("", hands_.badge());
    ASSERT_TRUE(heart_from_the_friend(uid));
    const std::int64_t hearts = server_hearts(uid);

    auto box = hands_.open_box();
    ASSERT_TRUE(box);
    ASSERT_TRUE(program.run_until([&] { return 1u == player_hands::rows(*box).size(); }, 600))
        << "the box is fetched from the server at its opening";
    EXPECT_EQ(message::TAB_HEART, box->current_tab());
    auto row = player_hands::rows(*box)[0];
    ASSERT_TRUE(row->record().message);
    EXPECT_EQ(SENDER, row->record().message->sender());
    EXPECT_EQ(reward_enum::TYPE_HEART, row->record().message->type());
    const std::uint32_t shown_hearts = logic::heart::heart_manager::getInstance().heart();
    program.tap(*row->take_button());
    ASSERT_TRUE(program.run_until([] { return logic::message::message_manager::getInstance().data().empty(); }, 600));
    EXPECT_EQ(1u, server->received("take_message_req").size());
    EXPECT_EQ(hearts + 1, server_hearts(uid)) << "read back from the server's record";
    ASSERT_TRUE(program.run_until(
        [&] { return shown_hearts + 1 == logic::heart::heart_manager::getInstance().heart(); }, 600))
        << "the device shows the server's count";
    EXPECT_TRUE(box->is_empty_shown());
    ASSERT_TRUE(hands_.close_box(box));
    EXPECT_EQ("", hands_.badge());
}

// A player starts once without the server, so her next login uploads the
// device's records; meanwhile she took a gift offline and a friend sent her
// a heart. The upload keeps the heart in her box on the server and does not
// put the taken gift back.
TEST_F(message_online_road_test, the_upload_after_offline_play_keeps_a_heart_sent_meanwhile_and_drops_what_was_taken) {
    const std::string uid = log_in_to_the_map(players_);
    ASSERT_FALSE(uid.empty());
    ASSERT_TRUE(hands_.map_loaded());
    {
        auto me = *players_.find(uid);
        me.mailbox.add("admin", logic::reward::reward_enum::TYPE_GOLD, 500);
        players_.add_player(me);
    }
    auto& box = logic::message::message_manager::getInstance();
    logic::message::connect_manager::getInstance().send_get_message_req();
    ASSERT_TRUE(program.run_until([&] { return 1u == box.data().size(); }, 600));

    restart_offline();
    ASSERT_TRUE(kolu_test::run_hands(program).log_in_again());
    ASSERT_EQ(1u, logic::message::message_manager::getInstance().data().size());
    auto& user = logic::user::user_data::getInstance();
    const double gold = user.gold();
    logic::message::connect_manager::getInstance().send_take_message_req(
        logic::message::message_manager::getInstance().data()[0].index(), "admin");
    ASSERT_EQ(gold + 500, user.gold()) << "taken on the device";
    ASSERT_TRUE(heart_from_the_friend(uid));

    restart_online();
    ASSERT_TRUE(kolu_test::run_hands(program).log_in_again());
    ASSERT_TRUE(program.run_until([&] { return !server->received("sync_changes_req").empty(); }, 600))
        << "what the device did goes up";
    ASSERT_TRUE(program.run_until(
        [&] { return 1u == logic::message::message_manager::getInstance().data().size(); }, 600))
        << "the box read back after the change";
    const auto kept = players_.find(uid)->mailbox.messages;
    ASSERT_EQ(1u, kept.size()) << "the heart stays, the taken gift is not put back";
    EXPECT_EQ(SENDER, kept[0].sender);
    EXPECT_EQ(logic::reward::reward_enum::TYPE_HEART, kept[0].type);
    EXPECT_EQ(SENDER, logic::message::message_manager::getInstance().data()[0].sender());
    EXPECT_EQ(std::to_string(static_cast<long long>(gold + 500)), players_.find(uid)->progress.gold);
}

// The operators' 50-ruby and 100-gold gifts wait in the box; the player
// takes the gold without the server, so the next login sends that take as
// its change, and the answer is lost: the game sends it again with its
// key, and the server takes the gift once and keeps the other, which pays
// 50 rubies once.
TEST_F(message_online_road_test, a_change_whose_answer_was_lost_takes_the_gift_once) {
    const std::string uid = log_in_to_the_map(players_);
    ASSERT_FALSE(uid.empty());
    ASSERT_TRUE(hands_.map_loaded());
    {
        auto me = *players_.find(uid);
        me.mailbox.add("a_gift", logic::reward::reward_enum::TYPE_RUBY, 50);
        me.mailbox.add("a_bonus", logic::reward::reward_enum::TYPE_GOLD, 100);
        players_.add_player(me);
    }
    auto& box = logic::message::message_manager::getInstance();
    logic::message::connect_manager::getInstance().send_get_message_req();
    ASSERT_TRUE(program.run_until([&] { return 2u == box.data().size(); }, 600));
    restart_offline();
    ASSERT_TRUE(kolu_test::run_hands(program).log_in_again());
    for (const auto& message : logic::message::message_manager::getInstance().data()) {
        if ("a_bonus" != message.sender()) continue;
        logic::message::connect_manager::getInstance().send_take_message_req(message.index(), message.sender());
        break;
    }
    ASSERT_TRUE(program.run_until([] { return 1u == logic::message::message_manager::getInstance().data().size(); }, 600))
        << "the gold taken offline";

    players_.install_losing_first_answer(*server, "sync_changes_req");
    restart_online();
    ASSERT_TRUE(kolu_test::run_hands(program).log_in_again());
    ASSERT_TRUE(program.run_until([&] { return 2u <= server->received("sync_changes_req").size(); }, 60 * 60))
        << "sent again after the lost answer";
    ASSERT_TRUE(program.run_until([&] { return !logic::message::message_manager::getInstance().data().empty(); }, 600))
        << "the box read back after the change";
    program.frames(120);
    const auto sent = server->received("sync_changes_req");
    ASSERT_FALSE(sent[0].field("unique_str").value_or("").empty());
    for (const auto& again : sent) EXPECT_EQ(sent[0].field("unique_str"), again.field("unique_str"));
    ASSERT_EQ(1u, players_.find(uid)->mailbox.messages.size()) << "the gift once on the server";
    ASSERT_EQ(1u, logic::message::message_manager::getInstance().data().size()) << "and on the device";

    auto& user = logic::user::user_data::getInstance();
    const double rubies = user.ruby();
    const std::string server_rubies = players_.find(uid)->progress.ruby;
    const auto& gift = logic::message::message_manager::getInstance().data()[0];
    logic::message::connect_manager::getInstance().send_take_message_req(gift.index(), gift.sender());
    ASSERT_TRUE(program.run_until([] { return logic::message::message_manager::getInstance().data().empty(); }, 600));
    ASSERT_TRUE(program.run_until([&] { return rubies + 50 == user.ruby(); }, 600));
    program.frames(60);
    EXPECT_EQ(rubies + 50, user.ruby()) << "50 rubies once";
    EXPECT_EQ(std::to_string(std::stoll(server_rubies) + 50), players_.find(uid)->progress.ruby);
}

}  // namespace
