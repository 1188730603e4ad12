/*
 * Assembles the top bar once it is on the stage and hands the run's figures on to the gauge, the
 * stars and the targets. The constructor only registers a listener; build() makes the parts,
 * records the slide's two end places and leaves the bar hidden. Until then the part pointers are
 * null, so the methods test them before use. show() and hide() drive one shared tween, and the
 * base container's set_visible() does the real switching.
 */
#include "stages/game/game_ui/hud/top/hud_top.h"

#include "common_lib/image/image_manager.h"
#include "logic/stage_data/data/stage_data.h"
#include "runtime/display/display_object.h"
#include "stages/game/game_ui/hud/top/distance/gauge.h"
#include "stages/game/game_ui/hud/top/remain_get_item/remain_group.h"
#include "stages/game/game_ui/hud/top/score_ui.h"
#include "stages/game/game_ui/hud/top/star/star_group.h"
#include "stages/game/istage_field.h"
#include "ui/tween/tween_move.h"

namespace stages::game::game_ui::hud::top {

namespace {
constexpr double GAUGE_X = 16, GAUGE_Y = 10;
// The stars beside a single target, and in the top-right corner above the
// small score frame when the targets need the bar's width.
constexpr double STARS_NORMAL_X = 330, STARS_NORMAL_Y = 54;
constexpr double STARS_MULTI_X = 620, STARS_MULTI_Y = 8;
constexpr double TARGETS_NORMAL_X = 24, TARGETS_NORMAL_Y = 50;
constexpr double TARGETS_MANY_X = 16, TARGETS_MANY_Y = 52;
}  // namespace

hud_top::hud_top(istage_field& in_owner) : owner_(&in_owner) {
    set_touchable(false);
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { build(); });
}

hud_top::~hud_top() = default;

void hud_top::build() {
    // Dropping the listener makes this a one-time step: being added to the stage again builds no
    // second set of parts.
    added_.reset();
    if (auto picture = common_lib::image::image_manager::getInstance().get_texture_from_atlas("ingame", "hud/top/bg")) {
        background_ = std::make_shared<rt::image>(picture);
        add_child(background_);
    }
    gauge_ = std::make_shared<distance::gauge>();
    gauge_->set_position(GAUGE_X, GAUGE_Y);
    add_child(gauge_);
    star_group_ = std::make_shared<star::star_group>();
    star_group_->set_position(STARS_NORMAL_X, STARS_NORMAL_Y);
    add_child(star_group_);
    remain_group_ = std::make_shared<remain_get_item::remain_group>();
    remain_group_->set_position(TARGETS_NORMAL_X, TARGETS_NORMAL_Y);
    add_child(remain_group_);
    // Its place at the top of the UI layer is where it stands now; hidden,
    // it waits one bar height higher.
    const double height = background_ ? background_->height() : 0;
    // The place is read once, so the owner has to position the bar before adding it; a later move
    // does not change where the slide ends.
    const logic::util::position place(x(), y());
    const logic::util::position above(x(), y() - height);
    // The tween takes a shared pointer to the bar, one more reason to make it here and not in the
    // constructor.
    slide_ = std::make_unique<ui::tween::tween_move>(self<rt::display_object>(), SLIDE_SEC, above, place,
                                                     rt::transition::linear, place, above, rt::transition::linear);
    // Goes to the base class, since the bar's own set_visible(false) would start a slide.
    rt::container::set_visible(false);
}

void hud_top::reset() {
    if (gauge_) gauge_->reset();
    if (remain_group_) remain_group_->reset();
    if (star_group_) star_group_->reset();
}

bool hud_top::set_info(const logic::stage_data::data::stage_data* in_stage) {
    if (!in_stage) return false;
    if (gauge_) gauge_->set_total_value(in_stage->chapter_distance());
    if (star_group_) star_group_->set_complete_info(in_stage);
    return true;
}

bool hud_top::calc_distance_ratio(std::uint32_t in_value) {
    // A value dropped here is not kept, so the gauge holds its old share until the next call with
    // the bar visible.
    if (!visible() || !gauge_) return false;
    return gauge_->set_current_value(in_value);
}

bool hud_top::set_star_info(std::uint32_t in_total_score) {
    return star_group_ && star_group_->set_star_info(in_total_score);
}

bool hud_top::set_type(std::int32_t in_target_count) {
    if (!star_group_) return false;
    // The owner is null after clear() and may have no score box; the stars are still moved then.
    score_ui* box = owner_ ? owner_->score_ui() : nullptr;
    if (1 == in_target_count) {
        star_group_->set_position(STARS_NORMAL_X, STARS_NORMAL_Y);
        if (box) box->set_type_normal();
    } else {
        star_group_->set_position(STARS_MULTI_X, STARS_MULTI_Y);
        if (box) box->set_type_multi();
    }
    return true;
}

// Places the whole group for the count and then lets the group arrange its own targets. Exactly
// MANY_TARGETS still uses the normal place; one more uses the other.
bool hud_top::refresh_item_group_pos(std::int32_t in_target_count) {
    if (!remain_group_) return false;
    if (in_target_count > remain_get_item::remain_group::MANY_TARGETS)
        remain_group_->set_position(TARGETS_MANY_X, TARGETS_MANY_Y);
    else
        remain_group_->set_position(TARGETS_NORMAL_X, TARGETS_NORMAL_Y);
    return remain_group_->refresh_pos(in_target_count);
}

bool hud_top::is_sliding() const { return slide_ && slide_->is_playing(); }

void hud_top::show() {
    // A call during a slide in either direction is ignored, so show() does not turn back a hide
    // that is under way.
    if (!slide_ || slide_->is_playing()) return;
    slide_->start_show();
    rt::container::set_visible(true);
}

void hud_top::hide() {
    if (!visible() || !slide_) return;
    // The bar stays visible while it slides out and is switched off by the callback at the end.
    slide_->start_hide([this] { rt::container::set_visible(false); });
}

bool hud_top::clear() {
    // If the bar never reached the stage, this keeps build() from running later.
    added_.reset();
    // Each group clears its own contents before the bar lets go of it.
    if (gauge_) gauge_->clear();
    if (remain_group_) remain_group_->clear();
    if (star_group_) star_group_->clear();
    // The hide callback uses this bar, so the slide is stopped before the parts it moves are
    // released.
    if (slide_) slide_->stop();
    slide_.reset();
    remove_children(true);
    background_.reset();
    gauge_.reset();
    star_group_.reset();
    remain_group_.reset();
    owner_ = nullptr;
    return true;
}

}  // namespace stages::game::game_ui::hud::top
