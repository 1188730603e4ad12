/*
 * Draws the foot of a card in one of three states. The constructor stacks the pieces of all three
 * in one 160 by 64 area and hides none of them, so set_info() has to run before the panel shows a
 * single state.
 */
#include "ui/dress_room/card/challenge.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::dress_room::card {

namespace {
using ui::util::gpu::util;
// The lock and the bar take the same place at the card's foot.
constexpr double WIDTH = 160, HEIGHT = 64;
constexpr double DESC_Y = 0;
}  // namespace

challenge::challenge(const std::shared_ptr<rt::texture>& in_lock_bg, const std::shared_ptr<rt::texture>& in_desc_bg,
                     const std::shared_ptr<rt::texture>& in_gauge_bg, const std::shared_ptr<rt::texture>& in_gauge) {
    // The panel only displays; touches are left to what lies around it.
    set_touchable(false);
    img_lock_bg_ = util::init_img_using_texture(nullptr, in_lock_bg);
    if (img_lock_bg_) add_child(img_lock_bg_);
    img_desc_bg_ = util::init_img_using_texture(nullptr, in_desc_bg, 0, DESC_Y);
    if (img_desc_bg_) add_child(img_desc_bg_);
    img_lock_ = util::init_img_using_texture(nullptr, util::common_texture("etc/lock_small"));
    if (img_lock_) {
        // The scale is set before the width and height are read for the centring.
        util::set_big_scale(img_lock_.get());
        img_lock_->set_position((WIDTH - img_lock_->width()) / 2, (HEIGHT - img_lock_->height()) / 2);
        add_child(img_lock_);
    }
    txt_complete_ = util::init_text(nullptr, 0, DESC_Y, WIDTH, HEIGHT - DESC_Y, 22, 0xFFE066,
                                    common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::center,
                                    rt::v_align::center);
    txt_complete_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_CHALLENGE_COMPLETE));
    add_child(txt_complete_);
    gauge_ = std::make_shared<challenge_gauge>(in_gauge_bg, in_gauge);
    // Without a background this uses the same 140 by 20 that challenge_gauge falls back to: x =
    // (160 - 140) / 2 = 10 and y = (64 - 20) / 2 = 22.
    gauge_->set_position((WIDTH - (in_gauge_bg ? in_gauge_bg->width() : 140)) / 2, (HEIGHT - (in_gauge_bg ? in_gauge_bg->height() : 20)) / 2);
    add_child(gauge_);
}

bool challenge::set_info(const logic::dress_room::full_set::data::full_set_data* in_data, bool in_is_complete,
                         bool in_is_selected, std::int64_t in_current) {
    // Null data leaves the panel in its last state.
    if (!in_data) return false;
    // Exactly one of locked, bar and in_is_complete holds. Completion wins over selection: a met
    // challenge shows its word whether the card is raised or not, and selection only chooses
    // between lock and bar.
    const bool locked = !in_is_complete && !in_is_selected;
    const bool bar = !in_is_complete && in_is_selected;
    if (img_lock_bg_) img_lock_bg_->set_visible(locked);
    if (img_lock_) img_lock_->set_visible(locked);
    if (img_desc_bg_) img_desc_bg_->set_visible(bar);
    txt_complete_->set_visible(in_is_complete);
    gauge_->set_visible(bar);
    // The gauge is filled only when it is visible; in the other states it keeps its old numbers.
    if (bar) gauge_->set_info(in_current, in_data->challenge_value());
    return true;
}

bool challenge::clear() {
    // Goes through pointers to the members, so that each member itself takes the result of
    // clear_img().
    for (auto* img : {&img_lock_bg_, &img_desc_bg_, &img_lock_}) *img = util::clear_img(*img, false);
    txt_complete_ = util::clear_text(txt_complete_);
    if (gauge_) gauge_->clear();
    gauge_.reset();
    remove_from_parent();
    return true;
}

}  // namespace ui::dress_room::card
