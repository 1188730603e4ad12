#pragma once
// The front of a level card: the level's picture.
#include "ui/popups/survival_level/level_picture.h"
#include "ui/popups/survival_level/slot_abstract.h"

namespace ui::popups::survival_level {

class slot_front : public slot_abstract {
public:
    using slot_abstract::slot_abstract;

    // Loads the level's card picture; false for no row.
    bool set_info(const logic::survival::survival_data* in_row) override;
    void clear() override;
    const level_picture& picture() const { return picture_; }

private:
    level_picture picture_{0, 0};
};

}  // namespace ui::popups::survival_level
