// An achievement completed by a run's distance and its reward taken, in
// the whole program as a player meets it: with a table whose first
// distance level lies below stage 1's distance, the lesson's run is
// played; back on the map the alarm tells of it; the map's achievement
// icon opens the popup, whose all tab takes the reward into the message
// box (offline with its toast, online through the server, which pays it
// into its own box, fetched again); the box's take pays the gold once, the
// badge goes, and a restart keeps the level.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common_lib/stage/stage_enum.h"
#include "logic/achievement/achievement_info_manager.h"
#include "logic/achievement/local_data.h"
#include "logic/message/message_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/util_crypt.h"
#include "runtime/io/file_roots.h"
#include "stages/world/hud/achievement_icon.h"
#include "ui/hud_icon/alarm.h"
#include "stages/world/hud/msg_box_icon.h"
#include "stages/world/stage_world.h"
#include "support/app/first_start_road.h"
#include "support/app/online_program.h"
#include "support/app/package_offer.h"
#include "support/app/program_restart.h"
#include "support/app/run_hands.h"
#include "support/app/seen_helps.h"
#include "support/app/whole_program.h"
#include "support/game_server/held_packet.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/achievement/achievement.h"
#include "ui/popups/achievement/item.h"
#include "ui/popups/achievement_alarm/achievement_alarm.h"
#include "ui/popups/message/item.h"
#include "ui/popups/message/message.h"
#include "ui/popups/message/message_list.h"

namespace {

using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using ui::popups::achievement::achievement;
using ui::popups::achievement_alarm::achievement_alarm;


// Distance from 30 m for 300 gold, below stage 1's length; the next level
// far away.
constexpr const char* TABLE = R"([
    {"i": 1, "n": "먼 길 달리기", "c1": 1, "c1v": 30, "c1r1i": 0, "c1r1v": 300, "c2": 1, "c2v": 5000, "c2r1i": 0, "c2r1v": 500}
])";

class hands : public kolu_test::run_hands {
public:
    using run_hands::run_hands;

    static std::string badge(const stages::world::hud::icon_abstract* in_icon) {
        if (!in_icon || !in_icon->is_alarm_shown()) return "";
        return in_icon->get_alarm()->text();
    }
    static std::string achievement_badge() { return badge(world() ? world()->icon_achievement() : nullptr); }
    static std::string mail_badge() { return badge(world() ? world()->icon_msg_box() : nullptr); }
    template <class T>
    std::shared_ptr<T> open_from(const stages::world::hud::icon_abstract* in_icon) {
        // The map takes touches again once a closed popup's frames are over.
        program_.frames(120);
        program_.tap(*in_icon->deco());
        return popped<T>();
    }
};

// Back on the map after stage 1's run: the alarm for achievement 1, its
// confirm, and the map's badge.
void close_the_alarm(whole_program& io_program, hands& io_player) {
    auto& progress = logic::achievement::achievement_info_manager::getInstance();
    auto alarm = io_player.popped<achievement_alarm>();
    ASSERT_TRUE(alarm) << "the alarm after the run; still marked: " << progress.get_info(1)->need_show_alarm()
                       << ", top popup kind "
                       << (ui::popup::gpu::popup_manager::getInstance().top_open_popup()
                               ? ui::popup::gpu::popup_manager::getInstance().top_open_popup()->kind()
                               : 0);
    EXPECT_EQ(1, alarm->achievement_index());
    io_program.tap(*alarm->confirm_button());
    ASSERT_TRUE(io_program.run_until([] { return !hands::top_popup<achievement_alarm>(); }));
    ASSERT_TRUE(io_player.map_loaded());
    EXPECT_EQ("1", hands::achievement_badge());
}

// The achievement popup from the map's icon, on its all tab, whose first
// row's take button is shown.
std::shared_ptr<ui::popups::achievement::item> open_the_all_tab(whole_program& io_program, hands& io_player,
                                                                std::shared_ptr<achievement>& out_popup) {
    out_popup = io_player.open_from<achievement>(hands::world()->icon_achievement());
    if (!out_popup || !out_popup->all_tab()->is_alarm_visible()) return nullptr;
    io_program.tap(*out_popup->all_tab()->button());
    io_program.frames(20);
    if (achievement::TAB_ALL != out_popup->current_tab()) return nullptr;
    auto row = std::static_pointer_cast<ui::popups::achievement::item>(out_popup->list()->item_vec()[0]);
    return row->take_button()->visible() ? row : nullptr;
}

// The box from the map's icon and its gift's take, tapped twice.
void take_the_gift(whole_program& io_program, hands& io_player) {
    auto box = io_player.open_from<ui::popups::message::message>(hands::world()->icon_msg_box());
    ASSERT_TRUE(box);
    std::shared_ptr<ui::popups::message::item> gift;
    ASSERT_TRUE(io_program.run_until([&] {
        for (const auto& each : box->rows()->item_vec())
            if (each->sprite()) gift = std::static_pointer_cast<ui::popups::message::item>(each);
        return gift && gift->take_button();
    }, 600));
    io_program.tap(*gift->take_button());
    io_program.tap(*gift->take_button());
    io_program.frames(30);
}

class achievement_road_test : public ::testing::Test {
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

    kolu_test::resource_dirs dirs_;
    kolu_test::game_settings shipped_;
    std::unique_ptr<whole_program> program_ = std::make_unique<whole_program>();
};

TEST_F(achievement_road_test, a_distance_level_reached_in_a_run_is_alarmed_taken_into_the_box_and_paid_once) {
    kolu_test::first_start_road road(*program_);
    ASSERT_TRUE(road.to_world_map());
    // The table as the archive ships tables, enciphered.
    logic::achievement::local_data::getInstance().process_after_load(
        logic::util::util_crypt::getInstance().encrypt(TABLE), true);
    hands player(*program_);
    ASSERT_EQ(1, road.start_current_stage());
    ASSERT_LE(1u, player.play_to_the_success_form()) << "stage 1's lesson";
    player.close_the_form();
    auto& progress = logic::achievement::achievement_info_manager::getInstance();
    ASSERT_NE(nullptr, progress.get_info(1));
    EXPECT_LE(30, progress.get_current_value(1)) << "the run's distance";

    ASSERT_NO_FATAL_FAILURE(close_the_alarm(*program_, player));

    std::shared_ptr<achievement> popup;
    auto row = open_the_all_tab(*program_, player, popup);
    ASSERT_TRUE(row);
    program_->tap(*row->take_button());
    program_->frames(30);
    EXPECT_EQ(1, progress.get_level(1));
    ASSERT_EQ(1u, logic::message::message_manager::getInstance().data().size()) << "a gift in the box";
    program_->tap(*popup->close_button());
    ASSERT_TRUE(program_->run_until([] { return !hands::top_popup<achievement>(); }));
    EXPECT_EQ("", hands::achievement_badge());
    EXPECT_EQ("1", hands::mail_badge());

    auto& user = logic::user::user_data::getInstance();
    const double gold = user.gold();
    ASSERT_NO_FATAL_FAILURE(take_the_gift(*program_, player));
    EXPECT_EQ(gold + 300, user.gold()) << "paid once";

    kolu_test::restart_program(program_);
    ASSERT_TRUE(hands(*program_).log_in_again());
    EXPECT_EQ(1, logic::achievement::achievement_info_manager::getInstance().get_level(1)) << "the level kept";
    EXPECT_EQ(gold + 300, logic::user::user_data::getInstance().gold());
    EXPECT_EQ("", hands::achievement_badge());
}

// Online: the server keeps the test's table too; the run's distance goes
// up with the upload, the take is the server's (one request for a double
// tap), which pays into its own box; the box is fetched and its take pays
// the gold on the server's record and the device.
class achievement_online_road_test : public kolu_test::online_program_test {
protected:
    void SetUp() override {
        start_online();
        players_.install(*server);
        ASSERT_TRUE(players_.achievements().set_tables(TABLE, "[]"));
    }
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program.frames(2);
        server->stop();
    }

    kolu_test::player_answers players_{conf::CURRENT_VERSION};
};

TEST_F(achievement_online_road_test, a_distance_level_reached_in_a_run_is_taken_through_the_server_and_paid_once) {
    const std::string uid = log_in_to_the_map(players_);
    ASSERT_FALSE(uid.empty());
    hands player(program);
    ASSERT_TRUE(player.map_loaded());
    kolu_test::close_package_offer(program);
    logic::achievement::local_data::getInstance().process_after_load(
        logic::util::util_crypt::getInstance().encrypt(TABLE), true);
    kolu_test::first_start_road road(program);
    ASSERT_TRUE(road.map_shown());
    ASSERT_EQ(1, road.start_current_stage());
    ASSERT_LE(1u, player.play_to_the_success_form()) << "stage 1's lesson";
    player.close_the_form();
    auto& progress = logic::achievement::achievement_info_manager::getInstance();
    ASSERT_TRUE(program.run_until([&] { return !server->received("achievement_update_req").empty(); }, 600))
        << "the distance sent with the upload";
    EXPECT_LE(30, players_.achievements().achievements(uid)[1].value);
    ASSERT_NO_FATAL_FAILURE(close_the_alarm(program, player));

    std::shared_ptr<achievement> popup;
    auto row = open_the_all_tab(program, player, popup);
    ASSERT_TRUE(row);
    // The server holds the take's answer while the player taps again.
    kolu_test::hold_answers_to(*server, players_, "achievement_take_req");
    program.tap(*row->take_button());
    program.frames(30);
    program.tap(*row->take_button());
    program.frames(30);
    players_.install(*server);
    server->release_held();
    ASSERT_TRUE(program.run_until([&] { return 1 == progress.get_level(1); }, 600)) << "the take's answer";
    // The requests go one after another: a second would follow the answer.
    program.frames(60);
    EXPECT_EQ(1u, server->received("achievement_take_req").size()) << "one request for the double tap";
    EXPECT_EQ(1, players_.achievements().achievements(uid)[1].level);
    ASSERT_TRUE(program.run_until([] { return 1u == logic::message::message_manager::getInstance().data().size(); }, 600))
        << "the server's box fetched";
    program.frames(30);
    program.tap(*popup->close_button());
    ASSERT_TRUE(program.run_until([] { return !hands::top_popup<achievement>(); }));
    EXPECT_EQ("", hands::achievement_badge());
    EXPECT_EQ("1", hands::mail_badge());

    auto& user = logic::user::user_data::getInstance();
    const double gold = user.gold();
    ASSERT_NO_FATAL_FAILURE(take_the_gift(program, player));
    ASSERT_TRUE(program.run_until([&] { return gold + 300 == user.gold(); }, 600)) << "the gold read back";
    program.frames(60);
    EXPECT_EQ(gold + 300, user.gold()) << "paid once";
    EXPECT_EQ(std::to_string(static_cast<long long>(gold + 300)), players_.find(uid)->progress.gold);
    EXPECT_TRUE(players_.find(uid)->mailbox.messages.empty());

    kolu_test::restart_program(program);
    ASSERT_TRUE(hands(program).log_in_again());
    EXPECT_EQ(1, logic::achievement::achievement_info_manager::getInstance().get_level(1)) << "the level kept";
    EXPECT_EQ(gold + 300, logic::user::user_data::getInstance().gold());
    EXPECT_EQ("", hands::achievement_badge());
}

}  // namespace
