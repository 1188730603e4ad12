/*
 * Builds a plate with two text fields, fills them by challenge type and keeps the plate within the
 * phone's width. place() works out the centred x and remembers it as home_x_; show() starts from
 * that x and shifts it if the plate would cross an edge. So place() comes before show(), and the
 * card should already stand where it will be seen, because show() measures real stage bounds.
 */
#include "ui/dress_room/card/challenge_msg.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/util.h"
#include "runtime/display/stage.h"
#include "ui/util/gpu/util.h"

namespace ui::dress_room::card {

namespace {
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::util::gpu::util;
constexpr double PAD = 10;
// The plate's body above its tail, the state's line and the text size.
constexpr double BODY_SHARE = 0.84, SECOND_HEIGHT = 28, TEXT_SIZE = 18;
// Room, in the plate's units, it keeps to the phone's edges.
constexpr double EDGE_ROOM = 8;
constexpr std::uint32_t FIRST_COLOR = 0x4A2C1A;
constexpr std::uint32_t SECOND_COLOR = 0xE8436B;
}  // namespace

challenge_msg::challenge_msg() {
    set_touchable(false);
    using common_lib::image::image_manager;
    img_bg_ = util::init_img_using_texture(
        nullptr, image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_OUTGAME, "msg"));
    if (img_bg_) {
        util::set_big_scale(img_bg_.get());
        add_child(img_bg_);
    }
    const double width = img_bg_ ? img_bg_->width() : 180;
    const double height = img_bg_ ? img_bg_->height() : 100;
    const std::string font = common_lib::font::font_finder::getInstance().string_font_gpu();
    // Two lines of the challenge over one of its state, in the plate's body
    // above its tail.
    const double body = height * BODY_SHARE;
    // With the fallback size of 180 by 100 the body is 84 high: this field runs from y 10 for 84 -
    // 28 - 10 = 46 units to 56, where the second field starts and fills the rest down to 84. Both
    // are 160 wide.
    txt_first_ = util::init_text(nullptr, PAD, PAD, width - 2 * PAD, body - SECOND_HEIGHT - PAD, TEXT_SIZE, FIRST_COLOR,
                                 font, rt::h_align::center, rt::v_align::center);
    add_child(txt_first_);
    txt_second_ = util::init_text(nullptr, PAD, body - SECOND_HEIGHT, width - 2 * PAD, SECOND_HEIGHT, TEXT_SIZE,
                                  SECOND_COLOR, font, rt::h_align::center, rt::v_align::center);
    add_child(txt_second_);
}

void challenge_msg::place(double in_card_width, double in_y) {
    // Negative when the plate is wider than the card: 180 over 160 gives -10, which overhangs both
    // sides equally.
    home_x_ = (in_card_width - (img_bg_ ? img_bg_->width() : 0)) / 2;
    set_position(home_x_, in_y);
}

void challenge_msg::show() {
    set_visible(true);
    // Back to the centred place before measuring, so that a shift from an earlier show() does not
    // add to this one.
    set_x(home_x_);
    const rt::stage* phone = get_stage();
    // Off the stage there are no edges to measure against, so the plate stays centred.
    if (!phone) return;
    const rt::rect box = bounds_in(nullptr);
    const double shown_width = img_bg_ ? img_bg_->width() : 0;
    // Both widths are divided by below, one of them through units_per_px.
    if (box.width <= 0 || shown_width <= 0) return;
    // Stage pixels to the plate's own units, and the phone's edges with room.
    const double units_per_px = shown_width / box.width;
    const double room_px = EDGE_ROOM / units_per_px;
    // For a plate 180 units wide shown over 90 pixels, a unit is half a pixel and the room is 8 /
    // 2 = 4 pixels. On a stage 400 wide, a right edge at 406 is 406 - 396 = 10 pixels over, so the
    // plate moves 20 units left.
    const double over_right = box.right() - (phone->stage_width() - room_px);
    const double over_left = room_px - box.x;
    // Only one side is corrected; a plate too wide for both edges is aligned to the right one.
    if (over_right > 0) set_x(home_x_ - over_right * units_per_px);
    else if (over_left > 0) set_x(home_x_ + over_left * units_per_px);
}

bool challenge_msg::set_info(std::uint32_t in_type, std::uint32_t in_value, std::int64_t in_current) {
    // The bar shows the player's value; the plate names only the target.
    (void)in_current;
    switch (in_type) {
        case 0: txt_first_->set_text(text_of(lang_enum::TXT_CHALLENGE_KOLU_LEVEL) + " " + std::to_string(in_value)); break;
        case 1: txt_first_->set_text(text_of(lang_enum::TXT_CHALLENGE_STAR) + " " + std::to_string(in_value)); break;
        case 2:
            // The line break puts the score on a line of its own, which the first field has room
            // for.
            txt_first_->set_text(text_of(lang_enum::TXT_CHALLENGE_SURVIVAL_TOTAL_SCORE) + "\n" +
                                 logic::util::util::convert_num(in_value));
            break;
        // Returns before the second line is written, so neither field is left half updated.
        default: return false;
    }
    txt_second_->set_text(text_of(lang_enum::TXT_CHALLENGE_ING));
    return true;
}

bool challenge_msg::clear() {
    img_bg_ = util::clear_img(img_bg_, false);
    txt_first_ = util::clear_text(txt_first_);
    txt_second_ = util::clear_text(txt_second_);
    remove_from_parent();
    return true;
}

}  // namespace ui::dress_room::card
