#pragma once
// Popup 95: the heart package offer.
#include "ui/popups/package_first/package_popup.h"

namespace ui::popups::package_heart {

class package_heart : public package_first::package_popup {
public:
    static constexpr const char* PATH = "popups/package_heart/";

    package_heart();
};

}  // namespace ui::popups::package_heart
