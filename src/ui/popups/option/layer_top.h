#pragma once
// The option popup's switch panel: five switches in one column on a framed
// background, each starting from the stored value and applying its change
// at once through option_switches.
#include <memory>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "ui/popups/option/check_box_abstract.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::option {

class layer_top : public rt::container {
public:
    static constexpr double WIDTH = 251;
    static constexpr double HEIGHT = 321;
    static constexpr double START_POS_X = 24;
    static constexpr double START_POS_Y = 9;
    static constexpr double OFFSET_POS_Y = 63;
    static constexpr const char* TEXTURE_CHECK = "card/check";
    static constexpr const char* TEXTURE_SLOT = "btn_slot";

    static std::shared_ptr<layer_top> create(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    explicit layer_top(const std::shared_ptr<rt::texture_atlas>& in_atlas) : atlas_(in_atlas) {}

    // Empty when the check mark or the slot texture is missing.
    const std::vector<std::shared_ptr<check_box_abstract>>& boxes() const { return boxes_; }
    void clear();

private:
    void build();

    std::shared_ptr<rt::texture_atlas> atlas_;
    std::shared_ptr<util::scale9_image> img_bg_;
    std::vector<std::shared_ptr<check_box_abstract>> boxes_;
};

}  // namespace ui::popups::option
