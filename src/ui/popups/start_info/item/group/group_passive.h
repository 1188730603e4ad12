#pragma once
// The start information's titled row of the passive items (thunder, magic dice, tile minus).
#include <memory>

#include "ui/popups/start_info/item/group/group_abstract.h"

namespace ui::popups::start_info::item::group {

class group_passive : public group_abstract {
public:
    explicit group_passive(const std::shared_ptr<rt::texture_atlas>& in_atlas);
};

}  // namespace ui::popups::start_info::item::group
