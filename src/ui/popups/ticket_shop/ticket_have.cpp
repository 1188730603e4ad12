/*
 * Lays a ticket picture and a number over a plate and writes the user record's ticket count into
 * the number. Both textures are optional: without the plate the fixed size sets the layout, and
 * the text field is made in either case. The counter does not follow the record by itself; its
 * owner calls refresh after a change, and not after clear, which drops the text field.
 */
#include "ui/popups/ticket_shop/ticket_have.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/user/user_data.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::ticket_shop {

namespace {
using ui::util::gpu::util;
constexpr double WIDTH = 200, HEIGHT = 56;
constexpr double TEXT_RIGHT = 20;
constexpr std::uint32_t COUNT_COLOR = 0x5A3418;
}  // namespace

ticket_have::ticket_have(const std::shared_ptr<rt::texture>& in_bg, const std::shared_ptr<rt::texture>& in_ticket) {
    if (in_bg) {
        img_bg_ = std::make_shared<rt::image>(in_bg);
        add_child(img_bg_);
    }
    const double width = img_bg_ ? img_bg_->width() : WIDTH;
    const double height = img_bg_ ? img_bg_->height() : HEIGHT;
    if (in_ticket) {
        img_ticket_ = std::make_shared<rt::image>(in_ticket);
        // A third of the ticket sticks out over the plate's left edge, and it is centred
        // vertically: a ticket 60 wide and 40 high on a plate 56 high stands at (-20, 8).
        img_ticket_->set_position(-img_ticket_->width() / 3, (height - img_ticket_->height()) / 2);
        add_child(img_ticket_);
    }
    // On a plate 200 wide the field is 200 - 20 - 40 = 140 wide and starts at 40, so the
    // right-aligned digits end at 180, 20 short of the edge.
    txt_count_ = std::make_shared<rt::text_field>(width - TEXT_RIGHT - 40, height, "",
                                                  common_lib::font::font_finder::getInstance().number_font_gpu(), 32,
                                                  COUNT_COLOR);
    txt_count_->set_position(40, 0);
    txt_count_->set_h_align(rt::h_align::right);
    txt_count_->set_v_align(rt::v_align::center);
    add_child(txt_count_);
}

void ticket_have::refresh() { txt_count_->set_text(std::to_string(logic::user::user_data::getInstance().ticket())); }

void ticket_have::clear() {
    remove_children();
    img_bg_.reset();
    img_ticket_.reset();
    txt_count_.reset();
}

}  // namespace ui::popups::ticket_shop
