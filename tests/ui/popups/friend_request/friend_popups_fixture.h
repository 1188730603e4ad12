#pragma once
// The friend-request and add-friend popups as the game registers them,
// over their built art, opened from the option popup; and the stand-in
// game server's record of players answering their packets, with the
// player logged in as one of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../account_info/account_fixture.h"
#include "logic/Session.h"
#include "logic/user/user_data.h"
#include "support/game_server/player_answers.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/friend_add/friend_add.h"
#include "ui/popups/friend_request/friend_popups.h"
#include "ui/popups/friend_request/friend_request.h"
#include "ui/popups/option/option.h"

namespace ui_test {

class friend_popups_fixture : public account_fixture {
public:
    using account_fixture::account_fixture;
    using kinds = ui::popup::gpu::popup_enums;

    void SetUp() override {
        account_fixture::SetUp();
        built_art_.unpack(root_, {"images/popups/friend_request/friend_request.xml",
                                  "images/popups/friend_request/friend_request.png",
                                  "images/popups/friend_add/friend_add.xml", "images/popups/friend_add/friend_add.png",
                                  "images/dress_room/dress_room.xml", "images/dress_room/dress_room.png",
                                  "images/skeleton_anim/character/kolu_front3.pack"});
        install_options();
        ui::popups::friend_request::friend_popups::install();
        players_.install(*server_);
    }
    void TearDown() override {
        for (unsigned kind : {kinds::POPUP_OPTION, kinds::POPUP_FRIEND_REQUEST, kinds::POPUP_FRIEND_ADD,
                              kinds::POPUP_PROFILE, kinds::POPUP_DRESS_ROOM})
            popups().remove_item(kind);
        account_fixture::TearDown();
    }

    // A player the stand-in server knows, nicknamed "nick_<uid>".
    void add_player(const std::string& in_uid) {
        kolu_test::player_answers::player who;
        who.uid = in_uid;
        who.nickname = "nick_" + in_uid;
        players_.add_player(who);
    }
    void log_in_as(const std::string& in_uid) {
        use_build("local");
        server_->queue_answer("login_req", kolu_test::game_server_answer::enciphered("0|ok|7|"));
        logic::user::user_data::getInstance().set_uid(in_uid);
        logic::Session::getInstance().initialize();
        ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    }
    // The option popup's friend button tapped.
    void tap_friend_button() {
        auto settings = open<ui::popups::option::option>(kinds::POPUP_OPTION);
        ASSERT_TRUE(settings);
        tap_on(*settings->btm()->friend_request_button());
    }
    std::shared_ptr<ui::popups::friend_add::friend_add> add_popup() {
        return on_layer<ui::popups::friend_add::friend_add>(common_lib::layer::layer_enum::LAYER_POPUP);
    }

    built_art built_art_;
    kolu_test::player_answers players_{"1.0.0"};
};

}  // namespace ui_test
