/*
 * Builds the paid spin button once, in the constructor: an optional ticket picture, the cost text
 * and the spin label become children of the button, and the caller's callback is wrapped as its
 * click handler. Nothing here looks at how many tickets the player holds. clear() takes it all
 * down again, after which label() and cost() return null.
 */
#include "ui/popups/ticket_shop/btn_action.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/ticket_shop/ticket_shop_enum.h"
#include "ui/util/gpu/caption_rim.h"

namespace ui::popups::ticket_shop {

namespace {
constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;
constexpr double TICKET_X = 26;
}  // namespace

btn_action::btn_action(const std::shared_ptr<rt::texture>& in_button, const std::shared_ptr<rt::texture>& in_ticket,
                       std::function<void()> in_callback)
    : button(in_button) {
    const double w = width();
    const double h = height();
    const auto& fonts = common_lib::font::font_finder::getInstance();
    // Without a ticket texture the picture is left out, yet both texts keep their places, as
    // neither is measured from the image.
    if (in_ticket) {
        img_ticket_ = std::make_shared<rt::image>(in_ticket);
        img_ticket_->set_position(TICKET_X, (h - img_ticket_->height()) / 2);
        img_ticket_->set_touchable(false);
        add_child(img_ticket_);
    }
    txt_cost_ = std::make_shared<rt::text_field>(
        70, h, "x" + std::to_string(logic::ticket_shop::ticket_shop_enum::NEED_TICKET), fonts.number_font_gpu(), 28,
        LABEL_COLOR);
    txt_cost_->set_position(TICKET_X + 50, 0);
    txt_cost_->set_v_align(rt::v_align::center);
    txt_cost_->set_touchable(false);
    add_child(txt_cost_);
    // The field ends 10 short of the right edge: on a button 400 wide it runs from 140 to 390.
    txt_label_ = std::make_shared<rt::text_field>(w - 150, h,
                                                  logic::lang::text_of(logic::lang::lang_enum::TXT_SPIN),
                                                  fonts.title_font_gpu(), 36, LABEL_COLOR);
    txt_label_->set_position(140, 0);
    txt_label_->set_h_align(rt::h_align::center);
    txt_label_->set_v_align(rt::v_align::center);
    txt_label_->set_touchable(false);
    add_child(txt_label_);
    // White on the lit button: its deepened rim keeps both read.
    const auto rim = ui::util::gpu::caption_rim::face_of(in_button);
    ui::util::gpu::caption_rim::apply(*txt_cost_, rim);
    ui::util::gpu::caption_rim::apply(*txt_label_, rim);
    // Calling an empty std::function throws, so a null callback is tested for on each click.
    set_click_callback([fn = std::move(in_callback)](rt::event&) {
        if (fn) fn();
    });
}

void btn_action::clear() {
    set_click_callback({});
    remove_children();
    img_ticket_.reset();
    txt_cost_.reset();
    txt_label_.reset();
}

}  // namespace ui::popups::ticket_shop
