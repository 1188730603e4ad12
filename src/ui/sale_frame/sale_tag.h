#pragma once
// The corner label of a shop item: sale, hot, best or bonus, by the item's
// label type. Not touchable.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace ui::sale_frame {

class sale_tag : public rt::container {
public:
    static constexpr unsigned TYPE_NONE = 0;
    static constexpr unsigned TYPE_SALE = 1;
    static constexpr unsigned TYPE_HOT = 2;
    static constexpr unsigned TYPE_BEST = 3;
    static constexpr unsigned TYPE_BONUS = 4;
    static constexpr const char* ATLAS = "outgame";

    sale_tag();

    // The label of the type, made on first use; visibility is left alone.
    // Any other type, or a missing texture, hides the tag: false.
    bool set_tag(unsigned in_type);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Releases the label.
    void clear();

    // "" for a type without a label.
    static const char* texture_name(unsigned in_type);
    const std::shared_ptr<rt::image>& tag_img() const { return tag_img_; }

private:
    std::shared_ptr<rt::image> tag_img_;
};

}  // namespace ui::sale_frame
