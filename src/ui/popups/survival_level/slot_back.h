#pragma once
// The back of a level card: the level's effects, one a line, centred on
// the card's description plate.
#include <memory>

#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/popups/survival_level/slot_abstract.h"

namespace ui::popups::survival_level {

class slot_back : public slot_abstract {
public:
    static constexpr double TEXT_WIDTH = 148;
    static constexpr double TEXT_HEIGHT = 109;
    static constexpr double TEXT_SIZE = 16;

    using slot_abstract::slot_abstract;

    // Builds the plate and the text; once, after it is owned.
    void init(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    // The effect lines; empty for a level without effects. False for no row.
    bool set_info(const logic::survival::survival_data* in_row) override;
    void clear() override;
    const std::shared_ptr<rt::text_field>& text() const { return txt_; }

private:
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace ui::popups::survival_level
