// In the whole program, online: a second player's friend request,
// accepted in the message box from the world map, makes the two friends on
// the server and in the game; the friend's room then opens from her uid
// with her worn set and a heart button ready to send.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/friend/friend_manager.h"
#include "support/app/friends_road.h"
#include "support/app/online_program.h"
#include "support/game_server/player_answers.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/profile/profile.h"

namespace {

using kolu_test::whole_program;

class friends_road_test : public kolu_test::online_program_test {
protected:
    void SetUp() override {
        start_online();
        players_.install(*server);
        kolu_test::player_answers::player other;
        other.uid = SENDER;
        other.nickname = "토끼";
        other.progress.full_set = "2";
        players_.add_player(other);
    }
    void TearDown() override {
        whole_program::screens()->change_stage(common_lib::stage::stage_enum::ID_IDLE);
        program.frames(2);
        server->stop();
    }

    static constexpr const char* SENDER = "kolu_friend";
    kolu_test::player_answers players_{conf::CURRENT_VERSION};
    kolu_test::friends_road road_{program};
};

TEST_F(friends_road_test, a_request_accepted_in_the_message_box_makes_friends_whose_room_offers_a_heart) {
    const std::string uid = log_in_to_the_map(players_);
    ASSERT_FALSE(uid.empty());
    ASSERT_EQ("", road_.befriend(players_, SENDER, uid));
    const auto other = players_.find(SENDER);
    EXPECT_EQ(1, std::count(other->friends.begin(), other->friends.end(), uid)) << "both records list the other";
    EXPECT_EQ("토끼", logic::friend_::friend_manager::getInstance().get_friend(SENDER)->name());

    ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_PROFILE, rt::payload(SENDER));
    std::shared_ptr<ui::popups::profile::profile> room;
    ASSERT_TRUE(program.run_until(
        [&] {
            room = road_.top_popup<ui::popups::profile::profile>();
            return room && room->heart_button() && room->heart_button()->visible();
        },
        600));
    EXPECT_TRUE(room->heart_button()->enabled());
    EXPECT_EQ("토끼", room->user_name());
    EXPECT_FALSE(room->stat_panel()->txt_name()->text().empty()) << "filled from the server's record of her";
}

}  // namespace
