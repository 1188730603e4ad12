/*
 * Ties a pet's life to its skeleton. The constructor waits for the first ADDED_TO_STAGE, on_loaded
 * turns the loaded clip into a body, and clear takes both down. body_ is the switch for the
 * animation calls: it is null before the load and after clear, and they then do nothing.
 */
#include "obj/pet/pet.h"

#include <utility>

#include "conf.h"
#include "logic/enums.h"
#include "obj/pet/body.h"
#include "runtime/io/join_path.h"
#include "ui/util/skeleton/armature_set.h"

namespace obj::pet {

pet::pet(std::uint32_t in_type, std::string in_name) : type_(in_type), name_(std::move(in_name)) {
    set_touchable(true);
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        // One shot: adding the pet to the display again starts no second load.
        added_listener_.reset();
        init_skeleton();
        reset();
        show();
    });
}

pet::~pet() { clear(); }

void pet::init_skeleton() {
    armature_set_ = std::make_shared<ui::util::skeleton::armature_set>();
    // Listens before the load starts, so that one which finishes at once is still heard.
    loaded_listener_ = armature_set_->add_listener(ui::util::skeleton::armature_base_set::EVENT_LOADED,
                                                   [this](rt::event& in_event) { on_loaded(in_event); });
    // Without a path nothing is loaded, and the pet stays without a body.
    if (const auto path = rt::join_path(conf::cdnurl(), logic::enums::IMG_BASE_PATH + SKELETON_FOLDER + name_ + ".pack"))
        armature_set_->init_using_loader(path->string(), name_);
}

void pet::on_loaded(rt::event& in_event) {
    auto clip = in_event.data[ui::util::skeleton::armature_set::KEY_CLIP].as_object<rt::container>();
    if (!clip) return;
    place_clip(clip);
    body_ = std::make_unique<body>(armature_set_, [this](const std::string& in_name) { on_ani_complete(in_name); });
    // Shown before the skeleton came: the idle animation plays from now.
    if (!visible()) stop();
}

void pet::place_clip(const std::shared_ptr<rt::container>& in_clip) { add_child(in_clip); }

void pet::show() {
    set_idle_ani();
    set_visible(true);
}

void pet::hide() {
    stop();
    set_visible(false);
}

// Nothing for a pet without state of its own.
void pet::reset() {}

// A pet without a task does nothing each step.
bool pet::update(double) { return false; }

// A pet without levels has nothing to refresh.
bool pet::refresh() { return false; }

void pet::stop() {
    if (body_) body_->stop();
}

void pet::set_idle_ani() {
    if (body_) body_->set_idle_ani();
}

void pet::set_attack_ani() {
    if (body_) body_->set_attack_ani();
}

bool pet::set_fps(double in_fps) {
    if (!body_ || !armature_set_) return false;
    return armature_set_->set_fps(in_fps);
}

// The listeners go first, so no event reaches a pet half taken down. The null checks let the
// destructor run this again after pet_list::clear.
void pet::clear() {
    added_listener_.reset();
    loaded_listener_.reset();
    if (body_) body_->clear();
    body_.reset();
    if (armature_set_) armature_set_->clear();
    armature_set_.reset();
}

}  // namespace obj::pet
