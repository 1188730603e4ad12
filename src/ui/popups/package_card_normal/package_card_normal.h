#pragma once
// Popup 93: the card package offer.
#include "ui/popups/package_first/package_popup.h"

namespace ui::popups::package_card_normal {

class package_card_normal : public package_first::package_popup {
public:
    static constexpr const char* PATH = "popups/package_card_normal/";

    package_card_normal();
};

}  // namespace ui::popups::package_card_normal
