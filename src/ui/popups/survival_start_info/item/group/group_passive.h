#pragma once
// The passive items' row of a slot bar (thunder, magic dice, tile minus).
#include <memory>

#include "ui/popups/survival_start_info/item/group/group_abstract.h"

namespace ui::popups::survival_start_info::item::group {

class group_passive : public group_abstract {
public:
    group_passive(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::size_t in_slot_count,
                  const slot_look& in_look = {});
};

}  // namespace ui::popups::survival_start_info::item::group
