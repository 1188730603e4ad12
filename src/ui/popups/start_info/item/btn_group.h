#pragma once
// The stage start information's item slot bar: a titled row of three
// passive slots over a titled row of three active slots, on a framed
// background. It fills, refreshes and pops its slots as the survival bar
// does.
#include <memory>

#include "ui/popups/start_info/item/group/group_active.h"
#include "ui/popups/start_info/item/group/group_passive.h"
#include "ui/popups/survival_start_info/item/btn_group_gpu.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::start_info::item {

class btn_group : public survival_start_info::item::btn_group_gpu {
public:
    static constexpr double WIDTH = 548;
    static constexpr double HEIGHT = 304;

    explicit btn_group(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    // Also lets the bar background go. True.
    bool clear();

private:
    std::shared_ptr<ui::util::scale9_image> img_bg_;
};

}  // namespace ui::popups::start_info::item
