#pragma once
// Keeps a heart-message choice made before the first login, when the
// server could not be told because the session had no database index yet,
// and sends it once when the login is accepted. Without it the server kept
// the old choice and friends' hearts kept arriving (or stayed away) against
// the player's switch. The wait is marked in the game store, so a player
// who quits before logging in still has the choice sent after the next login.
// The mark names the account the choice was made for: a login of another
// account drops it unsent (a device that had no account yet gives it to
// whoever logs in first, as it does its stores).
#include "runtime/events/event_dispatcher.h"

namespace ui::popups::option {

class message_option_outbox {
public:
    static message_option_outbox& getInstance();

    // Waits for the login; the choice itself is the stored flag of
    // user_data, so the latest one is what gets sent.
    void keep();
    bool is_waiting() const { return login_listener_.active(); }
    // Forgets a kept choice (a later send or a logout made it stale).
    void drop();
    // At start: waits again for a choice an earlier run kept and never sent.
    void resume();

private:
    message_option_outbox() = default;
    void wait_for_login();
    void on_loading_level(int in_level);

    rt::subscription login_listener_;
};

}  // namespace ui::popups::option
