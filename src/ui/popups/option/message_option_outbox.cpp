/*
 * Runs a small wait that moves between the game store and the event bus. keep() writes the account
 * mark and starts listening, resume() starts listening again if a mark is found, and the login
 * event ends the wait through drop(). The mark and the listener are therefore cleared together.
 */
#include "ui/popups/option/message_option_outbox.h"

#include <memory>
#include <optional>
#include <string>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"

namespace ui::popups::option {

namespace {
// The gauge level the session raises when the server accepted the login.
constexpr int LOADING_LEVEL_LOGIN_OK = 5;
}  // namespace

message_option_outbox& message_option_outbox::getInstance() {
    // The constructor is private, which std::make_unique could not reach, hence the plain new
    // inside the lambda.
    return common_lib::owner::account().get<message_option_outbox>(
        [] { return std::unique_ptr<message_option_outbox>(new message_option_outbox()); });
}

void message_option_outbox::keep() {
    logic::game::save_data::getInstance().set_message_option_account(logic::user::user_data::getInstance().uid());
    wait_for_login();
}

void message_option_outbox::resume() {
    logic::game::save_data& store = logic::game::save_data::getInstance();
    store.load();
    if (store.message_option_account()) wait_for_login();
}

void message_option_outbox::wait_for_login() {
    // Flipping the switch several times before the login leaves one listener, and so leads to one
    // request.
    if (login_listener_.active()) return;
    login_listener_ = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_SET_LOADING_LEVEL,
        [this](rt::event& in_event) { on_loading_level(static_cast<int>(in_event.data["data"].as_int())); });
}

void message_option_outbox::drop() {
    login_listener_.reset();
    logic::game::save_data& store = logic::game::save_data::getInstance();
    if (store.message_option_account()) store.set_message_option_account(std::nullopt);
}

void message_option_outbox::on_loading_level(int in_level) {
    // Other levels return here and leave the wait running, as does an accepted login that has no
    // database index yet.
    if (in_level != LOADING_LEVEL_LOGIN_OK || logic::Session::getInstance().db_idx() == -1) return;
    // Copied before drop(), which erases the mark from the store.
    const std::optional<std::string> account = logic::game::save_data::getInstance().message_option_account();
    const logic::user::user_data& user = logic::user::user_data::getInstance();
    drop();
    // Another account's choice is not this player's to send.
    if (!account || (!account->empty() && *account != user.uid())) return;
    logic::user::user_connect_manager::getInstance().send_set_option_message_req(user.is_enable_message());
}

}  // namespace ui::popups::option
