/*
 * Keeps at most one intro and swaps it on request: set_type() reuses the current one when it fits,
 * else make_intro() clears it and builds the kind for the level. Joining the display tree starts
 * the new intro's own loading; complete_load() then releases the loading circle, hides the list
 * and, after a short pause, clears is_loading_ and tells the owner. Moves, stop tests and resets
 * go straight to the current intro and answer false when there is none.
 */
#include "stages/game/intro/intro_list.h"

#include "loading/loading_manager.h"
#include "runtime/anim/juggler.h"
#include "stages/game/intro/intro_survival.h"
#include "stages/game/intro/intro_world1.h"
#include "stages/game/intro/intro_world3.h"
#include "stages/game/intro/intro_world4.h"
#include "stages/game/intro/intro_world5.h"
#include "stages/game/intro/intro_world6.h"
#include "stages/game/intro/intro_world7.h"
#include "stages/game/intro/intro_world8.h"
#include "stages/game/istage_field.h"
#include "ui/util/util.h"

namespace stages::game::intro {

intro_list::intro_list(istage_field* in_owner) : owner_(in_owner) {
    set_touchable(false);
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_listener_.reset();
        ui::util::util::set_origin_scale3(this);
    });
}

intro_list::~intro_list() = default;

bool intro_list::set_type(std::int32_t in_world_level, bool in_survival) {
    if (-1 == in_world_level || is_loading_) return false;
    if (current_intro_) {
        // The level counts only for world runs. Levels 1 and 2 both build intro_world1, yet an
        // intro made for 1 does not fit 2, because the stored level is compared, not the class.
        const bool fits = in_survival ? current_intro_->is_surival_mode()
                                      : !current_intro_->is_surival_mode() &&
                                            current_intro_->world_level() == in_world_level;
        if (fits) {
            hide();
            return true;
        }
    }
    make_intro(in_world_level, in_survival);
    return false;
}

void intro_list::make_intro(std::int32_t in_world_level, bool in_survival) {
    // This must come before the flag is set: it cancels a report still due from the old intro and
    // puts is_loading_ back to false.
    clear_intro();
    is_loading_ = true;
    circle_ = loading::loading_manager::getInstance().show_circle();
    std::shared_ptr<intro_abstract> made;
    if (in_survival) {
        made = std::make_shared<intro_survival>(this);
    } else {
        switch (in_world_level) {
            case 3: made = std::make_shared<intro_world3>(this, in_world_level); break;
            case 4: made = std::make_shared<intro_world4>(this, in_world_level); break;
            case 5: made = std::make_shared<intro_world5>(this, in_world_level); break;
            case 6: made = std::make_shared<intro_world6>(this, in_world_level); break;
            case 7: made = std::make_shared<intro_world7>(this, in_world_level); break;
            case 8: made = std::make_shared<intro_world8>(this, in_world_level); break;
            default: made = std::make_shared<intro_world1>(this, in_world_level); break;
        }
    }
    // Stored before it is added, because init runs on joining the tree and a world intro reports
    // from within init.
    current_intro_ = made;
    // The survival scene lies over the backgrounds, in their layer; being
    // added starts its init.
    rt::container* layer = in_survival && owner_ ? owner_->bg_scene() : nullptr;
    if (layer) layer->add_child(made);
    else add_child(made);
}

bool intro_list::complete_load() {
    circle_.release();
    set_visible(false);
    // is_loading_ stays true through the pause, so set_type() is still refused during these 0.2
    // seconds.
    report_call_ = rt::juggler::main().delayed_call_sec(REPORT_DELAY_SECONDS, [this] {
        is_loading_ = false;
        if (owner_) owner_->complete_load_intro();
    });
    return true;
}

bool intro_list::move(double in_distance) { return current_intro_ ? current_intro_->move(in_distance) : false; }

bool intro_list::is_stop() { return current_intro_ ? current_intro_->is_stop() : false; }

bool intro_list::reset() { return current_intro_ ? current_intro_->reset() : false; }

void intro_list::show() {
    if (!current_intro_) return;
    current_intro_->show();
    set_visible(true);
}

void intro_list::hide() {
    if (!visible()) return;
    set_visible(false);
}

bool intro_list::clear_intro() {
    report_call_.cancel();
    is_loading_ = false;
    if (!current_intro_) return false;
    // The local keeps the intro alive through its own clear() and removal, while a call that comes
    // back to the list already finds no current intro.
    auto leaving = std::move(current_intro_);
    current_intro_.reset();
    leaving->clear();
    leaving->remove_from_parent();
    return true;
}

bool intro_list::clear() {
    clear_intro();
    circle_.release();
    // Without an owner a later survival intro would join the list itself, and its report would
    // reach nobody.
    owner_ = nullptr;
    return true;
}

double intro_list::total_y() const { return current_intro_ ? current_intro_->total_y() : 0; }

}  // namespace stages::game::intro
