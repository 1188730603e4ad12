#pragma once
// Popup 96: the item package offer.
#include "ui/popups/package_first/package_popup.h"

namespace ui::popups::package_item {

class package_item : public package_first::package_popup {
public:
    static constexpr const char* PATH = "popups/package_item/";

    package_item();
};

}  // namespace ui::popups::package_item
