#pragma once
// The badge on a pick button: how many free picks (or free re-picks) are
// left. Touches pass through it to the button.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"

namespace ui::popups::random_box_pick {

class free_count : public rt::container {
public:
    // Builds the plate and the text; once, after it is owned.
    void init(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    void set_count(std::int32_t in_count);
    void clear();
    const std::shared_ptr<rt::text_field>& text() const { return txt_; }

private:
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace ui::popups::random_box_pick
