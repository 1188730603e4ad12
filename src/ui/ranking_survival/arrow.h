#pragma once
// The rank-gain mark on the player's own row: an upward arrow with "+" and
// the places gained.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"

namespace ui::ranking_survival {

class arrow : public rt::container {
public:
    arrow();

    // "+" and the places gained; shows the mark.
    void show(std::uint32_t in_places);
    void hide() { set_visible(false); }
    void clear();

    const std::shared_ptr<rt::text_field>& text() const { return txt_; }

private:
    std::shared_ptr<rt::image> img_;
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace ui::ranking_survival
