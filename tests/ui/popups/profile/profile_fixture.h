#pragma once
// Another player's profile room as the game registers it, over the dress
// room's built art and costume tables, with the friend list seeded by hand
// and, for the online cases, two players on one stand-in game server.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../dress_room/dress_room_fixture.h"
#include "conf.h"
#include "logic/friend/friend_data.h"
#include "logic/friend/friend_manager.h"
#include "support/app/stand_in_login.h"
#include "ui/popups/friend_request/friend_popups.h"
#include "ui/popups/profile/profile.h"

namespace ui_test {

class profile_fixture : public dress_room_fixture {
public:
    void SetUp() override {
        dress_room_fixture::SetUp();
        ui::popups::friend_request::friend_popups::install();
    }
    void TearDown() override {
        popups().remove_item(kinds::POPUP_PROFILE);
        online_.reset();
        dress_room_fixture::TearDown();
    }

    static logic::friend_::friend_manager& friends() { return logic::friend_::friend_manager::getInstance(); }
    // A friend wearing that set, whose heart wait started in_cooltime
    // seconds before now (-1: no heart within a day).
    static void add_friend(const std::string& in_uid, const std::string& in_name, std::uint32_t in_set,
                           double in_cooltime = -1, bool in_is_msg_blocked = false) {
        friends().push_installed_user_data(
            logic::friend_::friend_data(in_uid, "", "", in_name, "", "", "", in_is_msg_blocked, true));
        friends().set_brief_info(in_uid, 5, 0, in_set, 4, 0, 0);
        friends().refresh_received_heart_packet_time();
        friends().set_heart_cooltime(in_uid, in_cooltime);
    }

    std::shared_ptr<ui::popups::profile::profile> profile() {
        return on_layer<ui::popups::profile::profile>(common_lib::layer::layer_enum::LAYER_POPUP_PROFILE);
    }
    // The room of that uid, dropped in, its panel and bubble popped.
    std::shared_ptr<ui::popups::profile::profile> open_profile(const std::string& in_uid) {
        EXPECT_TRUE(popups().show(kinds::POPUP_PROFILE, rt::payload(in_uid)));
        EXPECT_TRUE(until_shown<ui::popups::profile::profile>([this] { return profile(); }));
        frames(30);
        return profile();
    }

    // Two players, u1 (the one playing) and u2, on a fresh stand-in server,
    // u1 logged in.
    void go_online() {
        online_ = std::make_unique<kolu_test::stand_in_login>(std::initializer_list<const char*>{"u1", "u2"});
        conf::set_cdnurl(root_.string() + "/");
        ASSERT_TRUE(online_->log_in("u1"));
    }
    kolu_test::player_answers& players() { return online_->players(); }
    kolu_test::game_server& server() { return online_->server(); }
    static bool pump(const std::function<bool()>& in_done) { return kolu_test::stand_in_login::pump(in_done); }

    std::unique_ptr<kolu_test::stand_in_login> online_;
};

}  // namespace ui_test
