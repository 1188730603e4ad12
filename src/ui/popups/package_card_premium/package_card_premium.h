#pragma once
// Popup 94: the premium card package offer.
#include "ui/popups/package_first/package_popup.h"

namespace ui::popups::package_card_premium {

class package_card_premium : public package_first::package_popup {
public:
    static constexpr const char* PATH = "popups/package_card_premium/";

    package_card_premium();
};

}  // namespace ui::popups::package_card_premium
