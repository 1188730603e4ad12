/*
 * Dresses the shared slot row with two stretched backgrounds and an upright title. The base
 * constructor takes the slot look and places the slots first; the constructor here then slides the
 * backgrounds beneath them and adds the title on top. The title stays empty until set_title is
 * called, and clear lets these additions go before the base clears its own.
 */
#include "ui/popups/start_info/item/group/group_abstract.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::start_info::item::group {

namespace {

using ui::util::gpu::util;
constexpr std::uint32_t TITLE_COLOR = 0x4B351E;
constexpr double TITLE_X = 13, TITLE_Y = 5, TITLE_WIDTH = 23, TITLE_HEIGHT = 122;

const survival_start_info::item::group::slot_look& look() {
    // Made on the first call and kept until the program ends, so the reference stays valid and can
    // be had while the base is still being constructed.
    static const survival_start_info::item::group::slot_look value{
        "item/empty", "item/item_card", "item/item_card_use", "item/btn_info", "item/check", 89, 139};
    return value;
}

// One character a line, so the title reads downwards in the narrow tab.
std::string upright(const std::string& in_text) {
    std::string lines;
    for (std::size_t i = 0; i < in_text.size();) {
        const auto lead = static_cast<unsigned char>(in_text[i]);
        // The lead byte tells the length of a UTF-8 character: 0x41 gives 1 and 0xED gives 3, so a
        // Korean syllable is copied whole. The text must be valid UTF-8 and start on a lead byte.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string one = in_text.substr(i, length);
        i += length;
        // Spaces get no line of their own: "AB C" becomes A, B and C on three lines.
        if (" " == one) continue;
        if (!lines.empty()) lines += '\n';
        lines += one;
    }
    return lines;
}

}  // namespace

group_abstract::group_abstract(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::uint32_t in_type)
    : survival_start_info::item::group::group_abstract(in_atlas, in_type, SLOT_COUNT, look()) {
    auto texture = [&](const char* in_name) { return in_atlas ? in_atlas->get_texture(in_name) : nullptr; };
    // Both backgrounds lie under the slots the base has placed.
    if (auto right = texture("item/bg_item_right")) {
        img_right_ = util::init_scale9_img(nullptr, right, 39, -1, 482, 136, 29, 29, 44, 44);
        if (img_right_) add_child_at(img_right_, 0);
    }
    if (auto left = texture("item/bg_item_left")) {
        img_left_ = util::init_scale9_img(nullptr, left, 0, 0, 46, 132, 14, 14, 24, 24);
        // The tab goes above the band but still below the slots. The order shows where they
        // overlap, from x 39 to 46.
        if (img_left_) add_child_at(img_left_, img_right_ ? 1 : 0);
    }
    // The title's box runs down the tab's length: five characters a line
    // each need 115 units to read at 20 (a box 77 high drew them at 12).
    txt_title_ = util::init_text(nullptr, TITLE_X, TITLE_Y, TITLE_WIDTH, TITLE_HEIGHT, 20, TITLE_COLOR,
                                 common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                 rt::v_align::center);
    txt_title_->set_touchable(false);
    add_child(txt_title_);
}

void group_abstract::set_title(const std::string& in_text) { txt_title_->set_text(upright(in_text)); }

bool group_abstract::clear() {
    img_right_ = util::clear_scale9_img(img_right_, false);
    img_left_ = util::clear_scale9_img(img_left_, false);
    txt_title_ = util::clear_text(txt_title_);
    return survival_start_info::item::group::group_abstract::clear();
}

}  // namespace ui::popups::start_info::item::group
