#pragma once
// Popup 52: the first-purchase package offer.
#include "ui/popups/package_first/package_popup.h"

namespace ui::popups::package_first {

class package_first : public package_popup {
public:
    static constexpr const char* PATH = "popups/package_first/";

    package_first();
};

}  // namespace ui::popups::package_first
