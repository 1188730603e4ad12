/*
 * Shows the two chosen cards side by side with a plus between them. It holds no choice of its own:
 * a tap on a slot is only reported through click_, and the owner sets what each slot shows with
 * set_src and set_dst.
 */
#include "ui/popups/card_reinforce/overview.h"

#include "ui/util/gpu/util.h"

namespace ui::popups::card_reinforce {

namespace {
using gpu_util = ui::util::gpu::util;
}

overview::overview(std::shared_ptr<rt::texture_atlas> in_atlas, std::int64_t in_count1, std::int64_t in_count2,
                   std::string in_caption1, std::string in_caption2, click_fn in_click)
    : atlas_(std::move(in_atlas)),
      count1_(in_count1),
      count2_(in_count2),
      caption1_(std::move(in_caption1)),
      caption2_(std::move(in_caption2)),
      click_(std::move(in_click)) {}

void overview::init() {
    auto blank = atlas_ ? atlas_->get_texture("card_blank") : nullptr;
    // Without the blank card picture no slot is made, and set_src and set_dst then return false.
    if (!blank) return;
    auto me = self<rt::container>();
    std::weak_ptr<overview> weak = self<overview>();
    // This helper captures by reference and is used only within init; the callback that outlives
    // it captures just the weak pointer.
    auto make = [&](std::uint32_t in_target, std::int64_t in_count, const std::string& in_caption, double in_x) {
        auto slot = std::make_shared<overview_item>(in_target, in_count, [weak](std::uint32_t in_tapped) {
            if (auto owner = weak.lock()) owner->click_item(in_tapped);
        });
        slot->set_x(in_x);
        add_child(slot);
        slot->init(blank, in_caption);
        return slot;
    };
    slot1_ = make(1, count1_, caption1_, 0);
    slot2_ = make(2, count2_, caption2_, SLOT2_X);
    img_add_ = gpu_util::init_img(me, atlas_, "add", 0, 0);
    if (img_add_) {
        // Centres the plus in the gap: with a blank 100 wide, the second slot at 140 and a plus 20
        // wide, it starts at 110.
        img_add_->set_position((overview_item::BLANK_WIDTH + SLOT2_X - img_add_->width()) / 2,
                               (overview_item::BLANK_HEIGHT - img_add_->height()) / 2);
        img_add_->set_touchable(false);
    }
}

bool overview::set_src(std::int64_t in_card) { return slot1_ && slot1_->set_card(in_card); }

bool overview::set_dst(std::int64_t in_card) { return slot2_ && slot2_->set_card(in_card); }

bool overview::click_item(std::uint32_t in_target) {
    // The popup's handler takes any value but 1 as target 2, so other numbers are stopped here.
    if (1 != in_target && 2 != in_target) return false;
    if (click_) click_(in_target);
    return true;
}

void overview::clear() {
    click_ = nullptr;
    // Goes through pointers to the members, so that the assignment below empties the members
    // themselves and not copies.
    for (auto* slot : {&slot1_, &slot2_}) {
        if (*slot) (*slot)->clear();
        *slot = gpu_util::clear_sprite(*slot);
    }
    img_add_ = gpu_util::clear_img(img_add_, false);
    atlas_ = nullptr;
}

}  // namespace ui::popups::card_reinforce
