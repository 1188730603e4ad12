#pragma once
// Two players on one stand-in game server made friends the way players do
// it: the other player's friend request reaches the server as their own
// game sends it, and the program's player, on the world map, opens the
// message box from the mail icon, picks the friend-request tab and
// accepts the row. Done when the server lists them as each other's
// friends and the game's friend list holds the other player. Header-only:
// the tests that use it link the game.
#include <algorithm>
#include <memory>
#include <string>

#include "logic/friend/friend_manager.h"
#include "support/app/run_hands.h"
#include "support/app/whole_program.h"
#include "support/game_server/player_answers.h"
#include "ui/popups/message/item.h"
#include "ui/popups/message/message.h"
#include "ui/popups/message/message_list.h"
#include "ui/popups/message/tab_btn.h"

namespace kolu_test {

class friends_road : public run_hands {
public:
    using run_hands::run_hands;

    // in_sender's request to in_me (the logged-in player, on the map),
    // accepted in the box; the box is closed again. "" when done, else
    // the step that did not happen.
    std::string befriend(player_answers& io_players, const std::string& in_sender, const std::string& in_me) {
        using ui::popups::message::message;
        game_server_request request;
        request.packet = "friend_request_add_req";
        request.fields = {{"uid", in_me}, {"sender_uid", in_sender}};
        if ("0|1" != io_players.answer(request).value_or("")) return "the server did not take the request";
        if (!map_loaded()) return "no map";
        program_.tap(*world()->icon_msg_box()->deco());
        auto box = popped<message>();
        if (!box) return "no message box";
        program_.tap(*box->tab(message::TAB_FRIEND_REQUEST));
        std::shared_ptr<ui::popups::message::item> row;
        if (!program_.run_until([&] { return (row = request_row(*box, in_sender)) != nullptr; }, 600))
            return "no request row";
        if (!program_.run_until([] { return !loading_in_the_way(); })) return "the loading circle stays";
        program_.tap(*row->accept_button());
        const bool friends = program_.run_until(
            [&] {
                const auto me = io_players.find(in_me);
                return me && std::count(me->friends.begin(), me->friends.end(), in_sender) &&
                       logic::friend_::friend_manager::getInstance().get_friend(in_sender) != nullptr;
            },
            600);
        if (!friends) return "not friends after the accept";
        if (!program_.run_until([] { return !loading_in_the_way(); })) return "the loading circle stays";
        program_.tap(*box->close_button());
        if (!program_.run_until([] { return !top_popup<message>(); })) return "the box stays open";
        return "";
    }

private:
    static std::shared_ptr<ui::popups::message::item> request_row(const ui::popups::message::message& in_box,
                                                                  const std::string& in_sender) {
        for (const auto& row : in_box.rows()->item_vec()) {
            auto each = std::static_pointer_cast<ui::popups::message::item>(row);
            if (each->sprite() && each->record().request && in_sender == each->record().request->uid()) return each;
        }
        return nullptr;
    }
};

}  // namespace kolu_test
