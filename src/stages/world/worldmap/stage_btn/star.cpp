/*
 * Shows a stage's stars as one of three skeleton clips and passes taps to the callback given at
 * construction. The clips are made, all hidden, when the figure joins the stage; set_info then
 * picks one as current_, and the landing and the touch handler do nothing without it. The end of
 * an animation comes back through on_complete, where last_ani_ tells a landing from anything else.
 */
#include "stages/world/worldmap/stage_btn/star.h"

#include "runtime/display/display_object.h"
#include "runtime/display/touch.h"
#include "ui/gpu/decoration.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/skeleton/util.h"

namespace stages::world::worldmap::stage_btn {

namespace {
struct clip_source {
    const char* file;
    const char* armature;
};
// The place in the table is the star count less one: three stars take index 2.
constexpr clip_source CLIPS[] = {{"skeleton_anim/worldmap/star/star11", "star1"},
                                 {"skeleton_anim/worldmap/star/star22", "star2"},
                                 {"skeleton_anim/worldmap/star/star33", "star3"}};
}  // namespace

// Building waits for the first ADDED_TO_STAGE, and the listener drops itself so that a second
// adding makes no second set of clips. Until then set_info() finds no clip and returns false.
star::star(std::function<void()> in_click_callback) : click_callback_(std::move(in_click_callback)) {
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_.reset();
        build();
    });
}

star::~star() = default;

void star::build() {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        clips_[i] = ui::util::skeleton::util::init_deco(self<rt::container>(), CLIPS[i].file, CLIPS[i].armature, 0, 0,
                                                        false);
        if (!clips_[i]) continue;
        clips_[i]->set_touchable(true);
        clips_[i]->hide();
        complete_[i] =
            clips_[i]->add_listener(ui::gpu::decoration::EVENT_ANI_COMPLETE, [this](rt::event&) { on_complete(); });
    }
    touch_ = add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch(in_event); });
}

ui::gpu::decoration* star::clip(std::uint32_t in_star_count) const {
    if (1 > in_star_count || clips_.size() < in_star_count) return nullptr;
    return clips_[in_star_count - 1].get();
}

void star::hide_clips() {
    for (const auto& each : clips_)
        if (each) each->hide();
}

bool star::set_info(std::uint32_t in_star_count) {
    hide_clips();
    ui::gpu::decoration* chosen = clip(in_star_count);
    if (!chosen) return false;
    current_ = chosen;
    // Emptied so that the end of the clip's first animation is not taken for a landing and does
    // not start ANI_NORMAL.
    last_ani_.clear();
    current_->show();
    set_visible(true);
    return true;
}

// current_ is kept, so play_fall_ani() can still land the clip chosen last.
void star::hide() {
    hide_clips();
    set_visible(false);
}

bool star::play_fall_ani() {
    if (!current_) return false;
    set_visible(true);
    last_ani_ = ANI_FALL;
    current_->show(ANI_FALL);
    return true;
}

void star::on_complete() {
    if (ANI_FALL != last_ani_ || !current_) return;
    last_ani_ = ANI_NORMAL;
    current_->start_ani(ANI_NORMAL);
}

void star::on_touch(rt::event& in_event) {
    if (!current_) return;
    if (rt::get_touch(in_event, this, rt::touch_phase::began)) {
        ui::tween::tween_button_manager::getInstance().add(self<rt::display_object>());
        return;
    }
    const rt::touch* ended = rt::get_touch(in_event, this, rt::touch_phase::ended);
    if (ended && !ended->cancelled && click_callback_) click_callback_();
}

bool star::clear() {
    touch_.reset();
    for (auto& each : complete_) each.reset();
    for (auto& each : clips_) each = ui::util::skeleton::util::clear_deco(each);
    // Points into clips_ without owning, so it must not outlive them.
    current_ = nullptr;
    return true;
}

}  // namespace stages::world::worldmap::stage_btn
