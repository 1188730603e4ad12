/*
 * Makes a fixed table of frames and pictures up front, all hidden and keyed by type, then places
 * and reveals them on demand. Showing one leaves those shown earlier in place, so several can be
 * up together until hide takes them all down. A type whose picture could not be made has no entry
 * and is answered like an unknown type.
 */
#include "tutorial/ui/tools/layer_card_shop.h"

#include <array>

#include "tutorial/ui/tools/animation.h"
#include "ui/util/gpu/util.h"
#include "ui/util/scale9_image.h"

namespace tutorial::ui::tools {

namespace {

using ::ui::util::gpu::util;

// A frame of the given size, or the atlas picture when one is named.
struct frame_row {
    std::uint32_t type;
    double width;
    double height;
    const char* picture;
};
// In the order they are made (later ones draw on top).
constexpr std::array<frame_row, 15> FRAMES{{
    {layer_card_shop::TYPE_CLICK_BG, 148, 218, nullptr},
    {layer_card_shop::TYPE_CLICK, 0, 0, "card_shop/click2"},
    {layer_card_shop::TYPE_CONFIRM_BTN, 215, 115, nullptr},
    {layer_card_shop::TYPE_EQUIP, 389, 281, nullptr},
    {layer_card_shop::TYPE_EQUIP_BTN, 157, 84, nullptr},
    {layer_card_shop::TYPE_LIST, 762, 483, nullptr},
    {layer_card_shop::TYPE_PICK_BTN, 172, 162, nullptr},
    {layer_card_shop::TYPE_STAT, 320, 205, nullptr},
    {layer_card_shop::TYPE_SCROLL, 0, 0, "card_shop/scroll"},
    {layer_card_shop::TYPE_PICK_AGAIN_BTN, 185, 110, nullptr},
    {layer_card_shop::TYPE_REINFORCE_CARD, 150, 210, nullptr},
    {layer_card_shop::TYPE_REINFORCE_BTN, 258, 123, nullptr},
    {layer_card_shop::TYPE_CLOSE_BTN, 74, 77, nullptr},
    {layer_card_shop::TYPE_CARD_COMPOSE_GIFT_CARD, 140, 395, nullptr},
    {layer_card_shop::TYPE_CARD_COMPOSE_CLOSE_BTN, 100, 100, nullptr},
}};

}  // namespace

void layer_card_shop::init(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    auto me = self<rt::container>();
    for (const frame_row& row : FRAMES) {
        std::shared_ptr<rt::display_object> made;
        if (row.picture) made = util::init_img(me, in_atlas, row.picture);
        else made = util::init_scale9_img_type5(me, 0, 0, row.width, row.height);
        // Keeps null out of the map, so hide and clear can use each entry without a test.
        if (!made) continue;
        made->set_visible(false);
        frames_[row.type] = made;
    }
    help_point_ = make_animation(*this, FILE, ARMATURE);
    help_point_->hide();
    set_touchable(false);
}

std::shared_ptr<rt::display_object> layer_card_shop::frame(std::uint32_t in_type) const {
    const auto found = frames_.find(in_type);
    // A plain find, because operator[] would add a null entry for an unknown type and cannot be
    // used in a const method.
    return frames_.end() == found ? nullptr : found->second;
}

bool layer_card_shop::show_img(std::uint32_t in_type, double in_x, double in_y) {
    auto shown = frame(in_type);
    if (!shown) return false;
    shown->set_position(in_x, in_y);
    shown->set_visible(true);
    // The layer itself may be hidden, and a visible frame in a hidden container is not drawn.
    show();
    return true;
}

bool layer_card_shop::show_help_point(double in_x, double in_y) {
    if (!help_point_) return false;
    help_point_->set_position(in_x, in_y);
    help_point_->show();
    show();
    return true;
}

void layer_card_shop::hide() {
    // The frames are hidden one by one as well as the layer; otherwise the next show_img would
    // bring back the frames of an earlier step along with its own.
    for (auto& [type, shown] : frames_) shown->set_visible(false);
    if (help_point_) help_point_->hide();
    set_visible(false);
}

void layer_card_shop::clear() {
    // The layer holds its children too, so emptying the map alone would leave the frames on
    // display.
    for (auto& [type, shown] : frames_) shown->remove_from_parent(true);
    frames_.clear();
    help_point_ = clear_animation(help_point_);
}

}  // namespace tutorial::ui::tools
