#pragma once
// The option popup's switch look: a dark label on the left and the slot
// to its right, with the check mark centred over the slot.
#include "ui/popups/option/check_box_abstract.h"

namespace ui::popups::option {

class check_box_type1 : public check_box_abstract {
public:
    static constexpr double LABEL_WIDTH = 140;
    static constexpr double LABEL_HEIGHT = 52;
    static constexpr double TEXT_SIZE = 28;
    static constexpr double GAP = 8;

    using check_box_abstract::check_box_abstract;

protected:
    void init_text(const std::string& in_label) override;
    void init_check(const std::shared_ptr<rt::texture>& in_check, const std::shared_ptr<rt::texture>& in_slot) override;
};

}  // namespace ui::popups::option
