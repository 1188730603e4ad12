/*
 * Drives one skeleton animation from load to end signal. Being added to the display triggers
 * build, which hides the word and starts the load; the loaded event hangs the clip under this
 * container and only then listens for the end of the animation. From there show sets the picture
 * and restarts the clip, and on_complete reports to fever_manager and hides. The subscriptions
 * capture this object, so clear, which the destructor also runs, drops them before the skeleton
 * goes.
 */
#include "stages/game/fever/fever_text.h"

#include <algorithm>

#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "conf.h"
#include "logic/enums.h"
#include "runtime/io/join_path.h"
#include "runtime/skeleton/armature.h"
#include "stages/game/fever/logic/fever_manager.h"
#include "ui/util/skeleton/armature_set.h"
#include "ui/util/util.h"

namespace stages::game::fever {

namespace {
using skeleton_set = ui::util::skeleton::armature_set;

// Indexed by fever level from 0, so level 0 takes "parts/Level 1".
const std::array<std::string, fever_text::LEVEL_PICTURE_COUNT> LEVEL_PICTURES = {
    "parts/Level 1", "parts/Level 2", "parts/Level 3", "parts/Level 4", "parts/Level 5"};
}  // namespace

fever_text::fever_text() {
    set_touchable(false);
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { build(); });
}

fever_text::~fever_text() { clear(); }

// Dropping the subscription makes this a one-time step: a later return to the display does not
// load a second skeleton.
void fever_text::build() {
    added_.reset();
    ui::util::util::set_origin_scale(this, ::logic::enums::RESOLUTION_RATIO_NORMAL);
    rt::container::set_visible(false);
    load();
}

void fever_text::load() {
    armature_set_ = std::make_shared<skeleton_set>();
    // Listening first: a file loaded before answers inside the call.
    loaded_ = armature_set_->add_listener(skeleton_set::EVENT_LOADED, [this](rt::event& in_event) {
        loaded_.reset();
        if (auto clip = in_event.data[skeleton_set::KEY_CLIP].as_object<rt::container>()) add_child(clip);
        completed_ = armature_set_->add_listener(skeleton_set::EVENT_ANI_COMPLETE, [this](rt::event&) { on_complete(); });
    });
    // When no path can be joined nothing is loaded, is_loaded stays false and show reports
    // completion at once.
    if (const auto path = rt::join_path(conf::cdnurl(), ::logic::enums::IMG_BASE_PATH + FILE))
        armature_set_->init_using_loader(path->string(), ARMATURE_NAME);
}

bool fever_text::is_loaded() const { return armature_set_ && armature_set_->armature(); }

bool fever_text::is_playing() const { return armature_set_ && armature_set_->is_playing(); }

const std::string& fever_text::level_picture_name(std::int32_t in_level) {
    // Levels outside the table use its ends: -1 gives "parts/Level 1" and 7 gives "parts/Level 5".
    const auto last = static_cast<std::int32_t>(LEVEL_PICTURE_COUNT) - 1;
    return LEVEL_PICTURES[static_cast<std::size_t>(std::clamp(in_level, 0, last))];
}

void fever_text::show(std::int32_t in_level) {
    rt::container::set_visible(true);
    if (!is_loaded()) {
        // A fever must not wait for a word that cannot play.
        on_complete();
        return;
    }
    set_level_picture(in_level);
    armature_set_->stop();
    armature_set_->start();
}

// The same level keeps its picture; level_ names only a picture really set.
void fever_text::set_level_picture(std::int32_t in_level) {
    if (in_level == level_) return;
    auto part = common_lib::skeleton_loader::skeleton_factory::getInstance().make_image(
        ARMATURE_NAME, level_picture_name(in_level));
    // Leaving before level_ changes lets the next show of this level try again.
    if (!part || !armature_set_->armature()->bone(LEVEL_PART)) return;
    // The part's former picture is disposed as it is replaced.
    armature_set_->armature()->set_bone_display(LEVEL_PART, std::move(part));
    level_ = in_level;
}

void fever_text::on_complete() {
    logic::fever_manager::getInstance().dispatch_fever_text_complete();
    hide();
}

void fever_text::hide() {
    if (armature_set_) armature_set_->stop();
    rt::container::set_visible(false);
}

bool fever_text::clear() {
    added_.reset();
    loaded_.reset();
    completed_.reset();
    if (armature_set_) {
        armature_set_->clear();
        armature_set_.reset();
    }
    remove_children(true);
    // No picture is set any more, so level_ must not match a real level.
    level_ = -1;
    return true;
}

}  // namespace stages::game::fever
