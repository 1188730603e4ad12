#pragma once
// The start information's titled row of the active items (time stop, firework, bridge).
#include <memory>

#include "ui/popups/start_info/item/group/group_abstract.h"

namespace ui::popups::start_info::item::group {

class group_active : public group_abstract {
public:
    explicit group_active(const std::shared_ptr<rt::texture_atlas>& in_atlas);
};

}  // namespace ui::popups::start_info::item::group
