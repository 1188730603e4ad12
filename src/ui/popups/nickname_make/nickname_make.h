#pragma once
// The nickname a player without one chooses at the first login. The login
// road waits in it: it has no close button, and once the server has taken
// the name and the player has read so, it lets the login gauge go on and
// hands the road back to the session, which starts the game's loading.
#include "ui/popups/nickname_make/nickname_popup.h"

namespace ui::popups::nickname_make {

class nickname_make : public nickname_popup {
public:
    nickname_make();

protected:
    bool has_close_button() const override { return false; }
    void on_complete() override;

private:
    void on_message_confirmed();
};

}  // namespace ui::popups::nickname_make
