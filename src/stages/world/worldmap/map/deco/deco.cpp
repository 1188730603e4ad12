/*
 * Wraps an armature set that loads in the background, so being shown and being loaded are tracked
 * apart. Show and hide record the wish at once, and the load handler acts on it when the clip
 * comes. The set's completion event is passed on as the decoration's own, which lets an owner
 * listen before there is a clip.
 */
#include "stages/world/worldmap/map/deco/deco.h"

#include "conf.h"
#include "logic/enums.h"
#include "runtime/display/display_object.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/display/touch.h"
#include "runtime/io/join_path.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/skeleton/armature_set.h"

namespace stages::world::worldmap::map::deco {

deco::deco(const std::string& in_file, const std::string& in_armature, bool in_touch_bounce,
           const std::string& in_part_name, const std::string& in_part_texture)
    : file_(in_file),
      armature_(in_armature),
      touch_bounce_(in_touch_bounce),
      part_name_(in_part_name),
      part_texture_(in_part_texture) {}

deco::~deco() = default;

bool deco::init() {
    const auto path = rt::join_path(conf::cdnurl(), logic::enums::IMG_BASE_PATH + file_ + ".pack");
    // Nothing has been made at this point, so the other methods find no armature set and only
    // change visibility.
    if (!path) return false;
    armature_set_ = std::make_shared<ui::util::skeleton::armature_set>();
    // Both listeners are in place before the load starts, so a clip that is ready at once is not
    // missed.
    loaded_ = armature_set_->add_listener(ui::util::skeleton::armature_base_set::EVENT_LOADED,
                                          [this](rt::event& in_event) { on_loaded(in_event); });
    complete_ = armature_set_->add_listener(ui::util::skeleton::armature_base_set::EVENT_ANI_COMPLETE,
                                            [this](rt::event&) { dispatch_event(EVENT_ANI_COMPLETE); });
    if (touch_bounce_) {
        touch_ = add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) {
            if (rt::get_touch(in_event, this, rt::touch_phase::began))
                ui::tween::tween_button_manager::getInstance().add(self<rt::display_object>());
        });
    }
    armature_set_->init_using_loader(path->string(), armature_);
    return true;
}

void deco::on_loaded(rt::event& in_event) {
    loaded_.reset();
    clip_ = in_event.data[ui::util::skeleton::armature_set::KEY_CLIP].as_object<rt::container>();
    if (!clip_) return;
    // The swap is done before the clip is added, so the original part is never on display. A
    // texture name of "red" is looked up as "parts/red"; if the atlas lacks it, the bone keeps its
    // own picture.
    if (!part_name_.empty() && armature_set_->armature() && armature_set_->armature()->atlas()) {
        if (auto texture = armature_set_->armature()->atlas()->get_texture("parts/" + part_texture_))
            armature_set_->armature()->set_bone_display(part_name_, std::make_shared<rt::image>(texture));
    }
    add_child(clip_);
    // A hide() during loading has cleared the flag, and the clip then joins the container without
    // playing.
    if (shown_) armature_set_->start();
}

void deco::show() {
    shown_ = true;
    set_visible(true);
    // Without a clip there is nothing to start yet; the flag set above makes on_loaded() do it.
    if (armature_set_ && clip_) armature_set_->start();
}

void deco::hide() {
    shown_ = false;
    set_visible(false);
    if (armature_set_) armature_set_->stop();
}

// Subscriptions go first, so that neither a late load nor a completion calls back while the set is
// being torn down.
void deco::clear() {
    loaded_.reset();
    complete_.reset();
    touch_.reset();
    if (armature_set_) armature_set_->clear();
    armature_set_.reset();
    if (clip_) clip_->remove_from_parent();
    clip_.reset();
}

}  // namespace stages::world::worldmap::map::deco
