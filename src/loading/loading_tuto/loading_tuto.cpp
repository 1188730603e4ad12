/*
 * Lays out the tips screen and runs its show and hide cycle on the main juggler. A show fills the
 * card tip and fades in; a hide fades out and finishes in end_hide, which drops the card and
 * reports back. up_ spans the whole cycle, while fading_out_ marks its last part, in which a new
 * show turns the fade around instead of starting over.
 */
#include "loading/loading_tuto/loading_tuto.h"

#include <cmath>

#include "logic/enums.h"
#include "logic/util/text_lookup.h"
#include "loading/overlay_fade.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"

namespace loading::loading_tuto {

namespace {
constexpr double DESIGN_WIDTH = 768;
// Top edges, counted up from the bottom of the screen.
constexpr double TITLE_FROM_BOTTOM = 1046;
// The card is 526 tall, so it ends 473 above the bottom, 18 clear of the message's top edge at
// 455.
constexpr double CARD_FROM_BOTTOM = 999;
constexpr double MSG_FROM_BOTTOM = 455;
constexpr double ANIMATION_FROM_BOTTOM = 252;

// The left edge that centres a box: the 700 wide message gets (768 - 700) / 2 = 34.
double centred(double in_width) { return (DESIGN_WIDTH - in_width) / 2; }
}  // namespace

loading_tuto::loading_tuto()
    : title_(std::make_shared<loading_tuto_title>()),
      msg_(std::make_shared<loading_tuto_msg>()),
      animation_(std::make_shared<loading_animation>()) {
    const double height = logic::enums::HEIGHT;
    title_->set_position(centred(loading_tuto_title::TEXT_WIDTH), height - TITLE_FROM_BOTTOM);
    msg_->set_position(centred(loading_tuto_msg::WIDTH), height - MSG_FROM_BOTTOM);
    animation_->set_position(std::trunc(centred(loading_animation::BOX_WIDTH)), height - ANIMATION_FROM_BOTTOM);
    add_child(title_);
    add_child(msg_);
    add_child(animation_);
    set_visible(false);
}

void loading_tuto::show(int in_card_index) {
    if (fading_out_) {
        // Called back from its fade-out: the same show goes on.
        rt::juggler::main().remove_tweens(this);
        // The removed tween would have cleared this flag through end_hide, so it is cleared here.
        fading_out_ = false;
        fade_in();
        return;
    }
    rt::juggler::main().remove_tweens(this);
    up_ = true;
    animation_->play();
    show_card_tip(in_card_index);
    set_alpha(0);
    set_visible(true);
    fade_in();
}

// Starts from the current alpha, so a screen called back at 0.4 goes on from 0.4 without a jump.
void loading_tuto::fade_in() {
    std::weak_ptr<rt::display_object> self = weak_from_this();
    rt::tween_node(self.lock(), TWEEN_DURATION)->animate(rt::props::alpha(self.lock()), 1);
}

void loading_tuto::show_card_tip(int in_card_index) {
    if (!item_card_) {
        item_card_ = std::make_shared<loading_tuto_card>();
        item_card_->set_position(centred(loading_tuto_card::card_width), logic::enums::HEIGHT - CARD_FROM_BOTTOM);
        add_child(item_card_);
    }
    title_->set_texture(loading_tuto_title::TYPE_POPO);
    title_->set_text(logic::util::text_lookup::get("TXT_TUTO_CARD_TITLE"));
    item_card_->set_info(in_card_index);
    msg_->show();
    msg_->set_text(logic::util::text_lookup::get("TXT_TUTO_CARD_DESC"));
}

void loading_tuto::hide(bool in_animate, std::function<void()> in_on_end) {
    // A fade-in still running would otherwise pull the alpha up against the fade-out.
    rt::juggler::main().remove_tweens(this);
    if (!in_animate) {
        end_hide(in_on_end);
        return;
    }
    fading_out_ = true;
    // The raw this is good here because fade_out skips the callback once the overlay is gone.
    fade_out(shared_from_this(), TWEEN_DURATION, [this, in_on_end] { end_hide(in_on_end); });
}

void loading_tuto::end_hide(const std::function<void()>& in_on_end) {
    fading_out_ = false;
    up_ = false;
    animation_->stop();
    set_visible(false);
    if (item_card_) {
        remove_child(item_card_.get(), true);
        item_card_.reset();
    }
    // Called last, so that a callback asking blocking() already gets false.
    if (in_on_end) in_on_end();
}

}  // namespace loading::loading_tuto
