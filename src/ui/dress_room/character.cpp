/*
 * Walks the heroine across the floor, dresses her when her figure is ready and pops in her bubble
 * and crown. The costume and the load may come in either order: refresh() stores the parts, the
 * load listener sets is_loaded_, and both call dress(), which acts once it has the two. Walking
 * runs from a frame listener between add_event() and remove_event(), apart from the figure's load.
 * init() and init_character() need the object to be held by a shared_ptr already, as they hand
 * themselves on as parent.
 */
#include "ui/dress_room/character.h"

#include "logic/game/game_manager.h"
#include "ui/tween/tween_scale_brief.h"
#include "ui/util/skeleton/util.h"

namespace ui::dress_room {

namespace {
// Around the figure, whose feet stand a little above the character's
// origin and whose head reaches up to about y -160: the bubble's tail
// points at the top right of her head.
constexpr double BUBBLE_TIP_X = 14, BUBBLE_TIP_Y = -150;
constexpr double HEART_X = -66, HEART_Y = -120;
constexpr double CROWN_X = 26, CROWN_Y = -150;
}  // namespace

// Bubble and heart are optional: without its texture each stays null, and the methods that use
// them test for that. The offset shifts the bubble's tip, so 20 would put it at y -150 + 20 =
// -130.
character::character(const std::shared_ptr<rt::texture>& in_tex_bubble, const std::shared_ptr<rt::texture>& in_tex_write,
                     const std::shared_ptr<rt::texture>& in_tex_heart, bool in_is_use_crown, double in_bubble_offset_y)
    : is_use_crown_(in_is_use_crown) {
    if (in_tex_bubble) {
        bubble_ = std::make_shared<ui::dress_room::bubble>(in_tex_bubble, in_tex_write);
        bubble_->set_anchor(BUBBLE_TIP_X, BUBBLE_TIP_Y + in_bubble_offset_y);
        add_child(bubble_);
    }
    if (in_tex_heart) {
        bonus_heart_ = std::make_shared<ui::figure::bonus_heart>(in_tex_heart);
        bonus_heart_->set_pos(HEART_X, HEART_Y);
        add_child(bonus_heart_);
    }
}

void character::init() {
    if (!is_use_crown_ || deco_crown_) return;
    deco_crown_ = ui::util::skeleton::util::init_deco(self<rt::container>(), "skeleton_anim/game_result/result_crown",
                                                      "result_crown", CROWN_X, CROWN_Y, true);
    // The qualified name calls the container's own set_visible() and passes by any override in the
    // decoration; show_ui() shows the crown the same way.
    if (deco_crown_) deco_crown_->rt::container::set_visible(false);
}

void character::reset() {
    set_x(MIN_X);
    walk_.to_right = true;
}

bool character::init_character() {
    if (overview_character_) return false;
    overview_character_ = std::make_unique<ui::figure::overview_character_front_gpu>(self<rt::container>(), 0, 0, 1);
    // The listener goes on before init_armature_set() starts the load, so that even a load that
    // ends at once is not missed.
    loaded_listener_ = overview_character_->add_listener(
        ui::figure::overview_character_abstract_gpu::EVENT_LOADED, [this](rt::event&) {
            // The figure keeps the costume the room gives it.
            if (!overview_character_) return;
            overview_character_->remove_refresh_events();
            is_loaded_ = true;
            dress();
        });
    overview_character_->init_armature_set();
    return true;
}

// Before the figure has loaded, dress() does nothing and the stored parts wait for the listener.
// The bubble's text does not wait.
bool character::refresh(const std::vector<std::int32_t>& in_dress_index_vec, const std::string& in_desc,
                        bool in_is_bought, std::uint32_t in_full_set_index) {
    dress_index_vec_ = in_dress_index_vec;
    dress();
    set_bubble_info(in_desc, in_is_bought, false, in_full_set_index);
    return true;
}

// An empty list leaves her as she is. Otherwise she is reset first, so that parts of the former
// set do not stay on under the new one.
void character::dress() {
    if (!is_loaded_ || !overview_character_ || dress_index_vec_.empty()) return;
    overview_character_->reset();
    // Negative entries are skipped, as the cast would turn -1 into 4294967295. A list of 3, -1, 7
    // puts on parts 3 and 7.
    for (std::int32_t part : dress_index_vec_)
        if (part >= 0) overview_character_->change_costume(static_cast<std::uint32_t>(part));
}

// The listener is dropped first, so that no load event reaches a figure being released. With
// is_loaded_ false again, init_character() can start afresh and the stored costume goes on after
// the new load.
void character::clear_character() {
    loaded_listener_.reset();
    is_loaded_ = false;
    if (overview_character_) overview_character_->clear();
    overview_character_.reset();
}

bool character::set_bubble_info(const std::string& in_text, bool in_is_bought, bool in_is_forced,
                                std::uint32_t in_full_set_index) {
    return bubble_ && bubble_->set_info(in_text, in_is_bought, in_is_forced, in_full_set_index);
}

bool character::hide_bubble() {
    if (!bubble_) return false;
    bubble_->set_visible(false);
    return true;
}

bool character::show_bonus_heart() {
    if (!bonus_heart_) return false;
    bonus_heart_->show();
    return true;
}

bool character::reset_ui() {
    if (bonus_heart_) bonus_heart_->hide();
    if (deco_crown_) deco_crown_->hide();
    if (bubble_) bubble_->set_visible(false);
    return true;
}

// A new call replaces a callback that has not run yet. The crown joins the queue ahead of the
// bubble, and just when it was both made and asked for.
bool character::show_ui(std::function<void()> in_callback) {
    show_ui_complete_callback_ = std::move(in_callback);
    ui::tween::tween_scale_brief::object_list list;
    if (need_show_crown_ && deco_crown_) {
        deco_crown_->rt::container::set_visible(true);
        list.push_back(deco_crown_);
    }
    if (bubble_) list.push_back(bubble_);
    // The tween gets a weak pointer, so a running pop-in does not keep the character alive. The
    // plain bubble pointer is compared and never dereferenced.
    std::weak_ptr<character> me = self<character>();
    const rt::display_object* bubble = bubble_.get();
    return ui::tween::tween_scale_brief::play_tween_queue(
        &list, POP_DURATION, 0, POP_GAP, 0, 1, [me, bubble](const std::shared_ptr<rt::display_object>& in_obj) {
            auto self = me.lock();
            if (!self || in_obj.get() != bubble || !self->show_ui_complete_callback_) return;
            // Moved out and emptied before the call, so it runs once and may itself call show_ui()
            // with a new callback without having that one wiped.
            auto callback = std::move(self->show_ui_complete_callback_);
            self->show_ui_complete_callback_ = nullptr;
            callback();
        });
}

// Each frame moves x by the time elapsed, so the pace does not hang on the frame rate. Dropping
// the subscription in remove_event() halts her where she stands.
void character::add_event() {
    frame_listener_ = add_listener(rt::display_events::ENTER_FRAME, [this](rt::event&) {
        set_x(walk_.step(x(), logic::game::game_manager::getInstance().elapsed_time()));
    });
}

void character::remove_event() { frame_listener_.reset(); }

// The frame and load listeners go before the parts they work with. The bubble, heart and crown are
// not made again by init_character(), and the crown must be asked for anew.
bool character::clear() {
    remove_event();
    clear_character();
    if (bubble_) bubble_->clear();
    bubble_.reset();
    if (bonus_heart_) bonus_heart_->clear();
    bonus_heart_.reset();
    deco_crown_ = ui::util::skeleton::util::clear_deco(deco_crown_);
    walk_.to_right = true;
    walk_.speed = 0;
    show_ui_complete_callback_ = nullptr;
    need_show_crown_ = false;
    dress_index_vec_.clear();
    return true;
}

}  // namespace ui::dress_room
