#pragma once
// The nickname change the option popup offers: the shared name field with
// a close button, closed at once when the server has taken the new name.
#include "ui/popups/nickname_make/nickname_popup.h"

namespace ui::popups::nickname_change {

class nickname_change : public nickname_make::nickname_popup {
public:
    nickname_change();

protected:
    bool close_has_press_tween() const override { return true; }
    void on_complete() override;
};

}  // namespace ui::popups::nickname_change
