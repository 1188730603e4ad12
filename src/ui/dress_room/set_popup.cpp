/*
 * Holds the set index, the card display and the price state that the derived popups build on. A
 * derived popup takes the set from its argument, lays out its panel with the add methods, and
 * shows a price through take_price(). A tap then goes through offer_buy(), which compares the
 * promotions remembered from that price with a fresh one. clear_panel() returns the set and the
 * promotion flags to their starting values.
 */
#include "ui/dress_room/set_popup.h"

#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/event/event_manager.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::dress_room {

namespace {
using ui::util::gpu::util;
// The card's own size at scale 1.
constexpr double CARD_WIDTH = 180, CARD_HEIGHT = 300;
}  // namespace

set_popup::set_popup(std::string_view in_atlas_path) : popup(true, true, 1), atlas_path_(in_atlas_path) {
    set_removed_when_hidden();
}

set_popup::~set_popup() = default;

void set_popup::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(atlas_path_);
}

const logic::dress_room::full_set::data::full_set_data* set_popup::row() const {
    if (full_set_index_ < 0) return nullptr;
    return logic::dress_room::full_set::data::local_data::getInstance().get_data_using_index(
        static_cast<std::uint32_t>(full_set_index_));
}

void set_popup::take_set_argument(const rt::payload& in_obj) {
    // A popup opened with another kind of argument keeps its earlier index, which is -1 when none
    // was given.
    if (in_obj.is_number()) full_set_index_ = in_obj.as_int();
}

std::string set_popup::text_of_set(std::int64_t in_index, const std::array<std::int32_t, 4>& in_texts) {
    // Sets count from 1 here while the array counts from 0: set 3 reads in_texts[2], and set 0
    // gives "".
    return in_index >= 1 && in_index <= 4 ? logic::lang::text_of(in_texts[static_cast<std::size_t>(in_index - 1)]) : "";
}

void set_popup::add_close_button(double in_width) {
    // The button belongs to this popup, so its handler holds a weak pointer; a shared one would
    // form a cycle and keep both alive.
    std::weak_ptr<set_popup> me = self<set_popup>();
    btn_close_ = util::init_btn_using_texture(
        group_, util::common_texture("btn/btn_close"), nullptr,
        [me](rt::event&) {
            if (auto popup = me.lock()) popup->close_by(popup->btn_close_);
        },
        0, 0, true);
    if (btn_close_) btn_close_->set_position(in_width - btn_close_->width() + 8, -8);
    set_back_button(btn_close_);
}

void set_popup::add_card(double in_width, double in_y, double in_scale) {
    img_card_bg_ = util::init_img(group_, atlas_, "card_bg");
    if (img_card_bg_) img_card_bg_->set_position((in_width - img_card_bg_->width()) / 2, in_y);
    frame_ = std::make_shared<ui::popups::dress_challenge_complete::dress_card_frame>();
    if (1 != in_scale) frame_->set_scale(in_scale);
    // Centred on its panel, so that a card smaller than the panel keeps clear of its border.
    const double card_y = img_card_bg_ ? in_y + (img_card_bg_->height() - CARD_HEIGHT * in_scale) / 2 : in_y;
    frame_->set_position((in_width - CARD_WIDTH * in_scale) / 2, card_y);
    group_->add_child(frame_);
}

std::optional<logic::shop::cost_data> set_popup::take_price(bool in_is_ruby) {
    is_ruby_price_ = in_is_ruby;
    // Needs a set chosen beforehand, as an index of -1 would be cast to 4294967295. Without a cost
    // the earlier flags stay.
    auto cost = set_purchase::cost_of(static_cast<std::uint32_t>(full_set_index_), in_is_ruby);
    if (cost) flags_.take(*cost);
    return cost;
}

void set_popup::offer_buy(const std::shared_ptr<rt::display_object>& in_button,
                          const std::function<void()>& in_reprice, std::function<void()> in_buy) {
    if (did_click_ || full_set_index_ < 0) return;
    press(in_button);
    // Copied before in_reprice(), because take_price() overwrites flags_ and the promotions the
    // player saw would be lost.
    const set_purchase::promotion_flags shown = flags_;
    in_reprice();
    // Read after the reprice, in the currency that take_price() last recorded.
    const auto cost = set_purchase::cost_of(static_cast<std::uint32_t>(full_set_index_), is_ruby_price_);
    std::weak_ptr<set_popup> me = self<set_popup>();
    auto buy_while_shown = [me, buy = std::move(in_buy)] {
        if (me.lock()) buy();
    };
    // A sale offset of 20 when shown and 0 now counts as ended and leads to the question. An offer
    // without a cost goes straight to the purchase call.
    if (cost && shown.ended_in(*cost)) {
        logic::event::event_manager::getInstance().show_expired_popup(std::move(buy_while_shown));
        return;
    }
    buy_while_shown();
}

void set_popup::reset_card() {
    if (frame_) frame_->reset();
}

void set_popup::clear_panel() {
    if (frame_) {
        frame_->clear();
        frame_->remove_from_parent();
    }
    frame_.reset();
    img_card_bg_ = util::clear_img(img_card_bg_, false);
    btn_close_ = util::clear_btn(btn_close_);
    // Back to "no set": row() then gives null and offer_buy() ignores taps.
    full_set_index_ = -1;
    flags_ = {};
}

}  // namespace ui::dress_room
