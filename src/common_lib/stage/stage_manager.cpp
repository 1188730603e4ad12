/*
 * Collects makers until the container first reaches the display, then builds one screen per id and
 * switches between them. While screens_ is empty, makers are accepted and change_stage() finds
 * nothing to enter; once it is filled, makers are refused. A change runs the old screen's hide,
 * updates the ids, then runs the new screen's show, whose build later drops the loading holds
 * through complete_load().
 */
#include "common_lib/stage/stage_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "common_lib/stage/stage_screen.h"
#include "loading/loading_manager.h"
#include "runtime/display/display_object.h"

namespace common_lib::stage {

stage_manager::stage_manager(guard) {
    on_added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        // Being put on the display again keeps the screens already made.
        if (screens_.empty()) make_screens();
    });
}

const std::shared_ptr<stage_manager>& stage_manager::getInstance() {
    // The scope owns a shared_ptr, not the manager itself, so clearing the scope drops one
    // reference and the manager lives on while another is held.
    return common_lib::owner::application().get<std::shared_ptr<stage_manager>>(
        [] { return std::make_unique<std::shared_ptr<stage_manager>>(std::make_shared<stage_manager>(guard{})); });
}

bool stage_manager::add_screen(stage_id in_id, maker_fn in_maker) {
    if (!in_maker || !screens_.empty()) return false;
    // Accepts 1 to 7, so 0 and 8 are refused; a second maker for an id replaces the first.
    if (to_index(stage_enum::ID_FIELD) > to_index(in_id) || to_index(stage_enum::ID_TEST) < to_index(in_id)) return false;
    makers_[in_id] = std::move(in_maker);
    return true;
}

void stage_manager::make_screens() {
    // In id order, so a screen with a higher id draws above a lower one
    // while one fades out and the next fades in.
    for (unsigned id = to_index(stage_enum::ID_FIELD); id <= to_index(stage_enum::ID_TEST); ++id) {
        const auto maker = makers_.find(stage_id{id});
        std::shared_ptr<stage_abstract> screen =
            makers_.end() == maker ? std::make_shared<stage_screen>() : maker->second();
        screens_[stage_id{id}] = screen;
        screen->set_visible(false);
        add_child(screen);
    }
}

bool stage_manager::change_stage(stage_id in_id) {
    const auto found = screens_.find(in_id);
    if (screens_.end() == found) return false;
    if (found->second == current_stage_) return false;
    // The screen that is entered is kept here, so the old one's hide may
    // do anything without freeing it.
    std::shared_ptr<stage_abstract> next = found->second;
    if (current_stage_) current_stage_->hide();
    // Updated between hide and show: going from 2 to 4, the old screen's hide() still reads
    // current 2, and the new one's show() reads previous 2 and current 4.
    prev_stage_id_ = current_stage_id_;
    current_stage_id_ = in_id;
    current_stage_ = next;
    next->show();
    return true;
}

bool stage_manager::show_current_stage() {
    if (!current_stage_) return false;
    // Bypasses the screen's show(), so no build starts here.
    current_stage_->set_visible(true);
    return true;
}

bool stage_manager::hide_current_stage() {
    if (!current_stage_) return false;
    current_stage_->set_visible(false);
    return true;
}

std::shared_ptr<stage_abstract> stage_manager::get_stage(stage_id in_id) const {
    const auto found = screens_.find(in_id);
    return screens_.end() == found ? nullptr : found->second;
}

void stage_manager::hold_loading_circle(bool in_force) {
    circle_hold_ = loading::loading_manager::getInstance().show_circle(in_force);
}

void stage_manager::hold_loading_tuto() { tuto_hold_ = loading::loading_manager::getInstance().show_tuto(); }

void stage_manager::release_loading_holds() {
    loading::loading_manager& overlays = loading::loading_manager::getInstance();
    overlays.hide_circle(circle_hold_);
    overlays.hide_tuto(tuto_hold_);
}

}  // namespace common_lib::stage
