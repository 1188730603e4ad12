/*
 * Builds the shared part of a share card and fires its share once. build_wearer lays out the cards
 * and the figure, lets the subclass fill in the rest, then starts the figure and a timer. The
 * figure's loaded event, by way of on_figure_in, and the timer both lead to share, where
 * did_share_ lets the first one through. clear cancels both triggers before it takes the parts
 * down.
 */
#include "ui/util/share_card.h"

#include "common_lib/font/font_finder.h"
#include "logic/card/card_manager.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/enums.h"
#include "logic/event/event_manager.h"
#include "logic/lang/lang_format.h"
#include "logic/util/position.h"
#include "runtime/core/loop.h"
#include "ui/card_frame/small/card_frame.h"
#include "ui/util/gpu/util.h"

namespace ui::util {

namespace {
constexpr double DEFAULT_WIDTH = 480, DEFAULT_HEIGHT = 400;
constexpr double FIGURE_X = 110, FIGURE_Y = 300;
constexpr double CARDS_Y = 300;
}  // namespace

share_card::~share_card() = default;

double share_card::card_width() const { return img_bg_ ? img_bg_->width() : DEFAULT_WIDTH; }

std::shared_ptr<rt::text_field> share_card::add_text(double in_x, double in_y, double in_w, double in_size,
                                                     std::uint32_t in_color) {
    auto field = gpu::util::init_text(nullptr, in_x, in_y, in_w, 44, in_size, in_color,
                                 common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                 rt::v_align::center);
    add_child(field);
    return field;
}

// Set img_bg_ and add the card to its parent before calling this: the width is read at once, and
// without a parent the card isn't centred.
void share_card::build_wearer(double in_wait_ms) {
    const double width = card_width();
    card_group_ = std::make_shared<ui::dress_room::equip_card::card_group>(false, 0, CARD_SLOT2_X);
    card_group_->init();
    card_group_->set_scale(CARD_SCALE);
    const double cards_width = (CARD_SLOT2_X + ui::card_frame::small::card_frame::IMG_WIDTH) * CARD_SCALE;
    // Centres the card row in the right half. On a card 480 wide, a row of 200 would start at 240
    // + (240 - 200) / 2 = 260.
    card_group_->set_position(width / 2 + (width / 2 - cards_width) / 2, CARDS_Y);
    add_child(card_group_);
    figure_holder_ = std::make_shared<rt::container>();
    figure_holder_->set_position(FIGURE_X, FIGURE_Y);
    add_child(figure_holder_);
    figure_ = std::make_unique<ui::figure::overview_character_front_gpu>(figure_holder_, 0, 0, 1);
    // Both callbacks hold the card weakly, so a pending load or timer neither keeps it alive nor
    // calls into a freed one.
    std::weak_ptr<share_card> me = self<share_card>();
    figure_listener_ = figure_->add_listener(ui::figure::overview_character_abstract_gpu::EVENT_LOADED, [me](rt::event&) {
        if (auto card = me.lock()) card->on_figure_in();
    });
    // Centred on the screen, in its parent's own units.
    if (parent() && 0 != parent()->scale_x())
        set_position((logic::enums::WIDTH / parent()->scale_x() - width) / 2,
                     (logic::enums::HEIGHT / parent()->scale_y() - (img_bg_ ? img_bg_->height() : DEFAULT_HEIGHT)) / 2);
    // Runs before the figure starts, since a load that finishes at once may share the card as it
    // stands.
    fill();
    figure_->init_armature_set();
    if (!did_share_)
        wait_timer_ = rt::loop::current().call_after_ms(in_wait_ms, [me] {
            if (auto card = me.lock()) card->share();
        });
}

// Uses txt_level_ and card_group_ without a null test, so the subclass must have made its level
// text, and build_wearer the card group, before this runs.
void share_card::refresh_wearer() {
    const std::uint32_t set = logic::dress_room::full_set::full_set_manager::getInstance().current_full_set_index();
    txt_level_->set_text(logic::lang::lang_format::fill(
        "Lv{0}", {std::to_string(logic::dress_room::full_set::info::full_set_info_manager::getInstance().get_level(set))}));
    const auto& cards = logic::card::card_manager::getInstance();
    card_group_->refresh(cards.get_equip_index(0), cards.get_equip_index(1), true);
}

void share_card::share() {
    if (did_share_) return;
    // Set before the share call and the event, so a listener or late trigger that calls share
    // again returns at once.
    did_share_ = true;
    wait_timer_.cancel();
    logic::util::position corner;
    gpu::util::get_root_pos(this, corner);
    // No text: the share carries the fixed invitation.
    logic::event::event_manager::getInstance().share("", "", corner.x, corner.y, img_bg_ ? img_bg_->width() : 0.0,
                                                     img_bg_ ? img_bg_->height() : 0.0);
    // Raised last, after the rectangle has been handed over, because share_slot hides its scene on
    // this event.
    dispatch_event(EVENT_SHARE_COMPLETE);
}

bool share_card::clear() {
    // The timer and the listener go first, so that neither can start a share while the parts are
    // being released. The figure then goes before the holder it was built in.
    wait_timer_.cancel();
    circle_hold_.release(false);
    figure_listener_.reset();
    if (figure_) figure_->clear();
    figure_.reset();
    figure_holder_ = gpu::util::clear_sprite(figure_holder_);
    if (card_group_) card_group_->clear();
    card_group_ = gpu::util::clear_sprite(card_group_);
    txt_level_ = gpu::util::clear_text(txt_level_);
    img_bg_ = gpu::util::clear_img(img_bg_);
    return true;
}

}  // namespace ui::util
