/*
 * Keeps a back and a front view of one figure and shows the side last asked for. show() creates
 * both views and starts their loading; each load event then runs dress() and apply_direction(), so
 * a costume or direction set earlier takes effect once the views are ready. hide() destroys the
 * views but keeps the costume and the direction for the next show().
 */
#include "ui/dress_room/card/character.h"

namespace ui::dress_room::card {

namespace {
// The back view's origin is its middle, the front view's its top left.
constexpr double FRONT_SHIFT_X = 28;
}  // namespace

character::character() { set_touchable(false); }

void character::show() {
    auto me = self<rt::container>();
    // A view that already exists is kept, so a repeated show() does not load it again.
    if (!back_) {
        back_loaded_ = false;
        back_ = std::make_unique<ui::figure::overview_character_gpu>(me, 0, 0, SCALE);
        // Attached before init_armature_set() starts the loading, so the event cannot be missed
        // even if it comes at once.
        back_listener_ = back_->add_listener(ui::figure::overview_character_abstract_gpu::EVENT_LOADED, [this](rt::event&) {
            back_listener_.reset();
            back_->remove_refresh_events();
            back_loaded_ = true;
            dress();
            apply_direction();
        });
        back_->init_armature_set();
    }
    if (!front_) {
        front_loaded_ = false;
        front_ = std::make_unique<ui::figure::overview_character_front_gpu>(me, FRONT_SHIFT_X, 0, SCALE);
        front_listener_ = front_->add_listener(ui::figure::overview_character_abstract_gpu::EVENT_LOADED, [this](rt::event&) {
            front_listener_.reset();
            front_->remove_refresh_events();
            front_loaded_ = true;
            dress();
            apply_direction();
        });
        front_->init_armature_set();
    }
}

void character::hide() {
    // The listeners capture this and use the views, so they are dropped before the views are
    // cleared and destroyed.
    back_listener_.reset();
    front_listener_.reset();
    if (back_) back_->clear();
    if (front_) front_->clear();
    back_.reset();
    front_.reset();
    back_loaded_ = front_loaded_ = false;
}

bool character::clear() {
    hide();
    remove_from_parent();
    return true;
}

bool character::set_costume(const std::vector<std::int32_t>& in_dress_index_vec) {
    // Stored even when dress() returns false, because the load events call dress() again.
    dress_index_vec_ = in_dress_index_vec;
    return dress();
}

bool character::dress() {
    // The loop uses both views without a null check, so it must not run before they are loaded. An
    // empty list leaves the present costume on.
    if (!is_loaded() || dress_index_vec_.empty()) return false;
    for (ui::figure::overview_character_abstract_gpu* view :
         {static_cast<ui::figure::overview_character_abstract_gpu*>(back_.get()),
          static_cast<ui::figure::overview_character_abstract_gpu*>(front_.get())}) {
        // Each view is reset first, so parts of the previous costume do not remain. Negative
        // entries are skipped: {12, -1, 30} applies 12 and 30.
        view->reset();
        for (std::int32_t part : dress_index_vec_)
            if (part >= 0) view->change_costume(static_cast<std::uint32_t>(part));
    }
    return true;
}

bool character::set_direction(bool in_is_front) {
    is_front_ = in_is_front;
    apply_direction();
    return true;
}

// A view that loads after the last turn still shows the side asked for.
void character::apply_direction() {
    auto turn = [](ui::figure::overview_character_abstract_gpu* in_view, bool in_loaded, bool in_shown) {
        // A view still loading is left alone; its load event calls apply_direction() again.
        if (!in_view || !in_loaded) return;
        if (in_shown) in_view->show();
        else {
            // The unseen side is also stopped, not just hidden.
            in_view->hide();
            in_view->stop();
        }
    };
    // The two conditions are opposites, so with both views loaded exactly one is shown.
    turn(front_.get(), front_loaded_, is_front_);
    turn(back_.get(), back_loaded_, !is_front_);
}

}  // namespace ui::dress_room::card
