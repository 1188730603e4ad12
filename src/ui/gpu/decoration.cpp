/*
 * Loads one armature and runs it as a display object with an optional touch bounce. init listens
 * and starts the load; onLoadedAramture then adds the clip, starts it, lets a subclass build its
 * contents and raises EVENT_LOADED. Operations on bones answer false before the load and after
 * clear. show and hide switch the touch listener, the playback and the visibility together.
 */
#include "ui/gpu/decoration.h"

#include <exception>
#include <utility>

#include "common_lib/event/gpu/common_event.h"
#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "conf.h"
#include "logic/enums.h"
#include "runtime/display/touch.h"
#include "runtime/io/join_path.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::gpu {

decoration::decoration(std::string in_filename, std::string in_armature_name, bool in_is_enable_touch_ani,
                       std::string in_init_bone_name, std::string in_init_texture_name)
    : filename_(std::move(in_filename)),
      armature_name_(std::move(in_armature_name)),
      is_enable_touch_ani_(in_is_enable_touch_ani),
      init_bone_name_(std::move(in_init_bone_name)),
      init_texture_name_(std::move(in_init_texture_name)) {
    set_touchable(is_enable_touch_ani_);
}

decoration::~decoration() = default;

void decoration::init() {
    util::gpu::util::set_origin_scale3(this);
    armature_set_ = std::make_shared<util::skeleton::armature_set>();
    // Both before loading: a file loaded before answers inside the call.
    loaded_listener_ = armature_set_->add_listener(util::skeleton::armature_base_set::EVENT_LOADED,
                                                   [this](rt::event& in_event) { onLoadedAramture(in_event); });
    complete_listener_ = armature_set_->add_listener(util::skeleton::armature_base_set::EVENT_ANI_COMPLETE,
                                                     [this](rt::event& in_event) { onComplete(in_event); });
    // The file name may come from a table: one that would leave the image
    // root reads as a missing file.
    const auto path = rt::join_path(conf::cdnurl(), logic::enums::IMG_BASE_PATH + filename_ + FILE_EXTENSION);
    // With a refused path nothing loads, yet the set exists and the touch listener is still added.
    if (path) armature_set_->init_using_loader(path->string(), armature_name_);
    add_touch_event();
}

void decoration::onLoadedAramture(rt::event& in_event) {
    // clear may have released the set by the time a load answers.
    if (!armature_set_) return;
    loaded_listener_.reset();
    if (auto clip = in_event.data[util::skeleton::armature_set::KEY_CLIP].as_object<rt::container>()) add_child(clip);
    armature_set_->start();
    // The contents and the first texture are in place before the event goes out, so listeners find
    // the figure complete.
    init_contents();
    if (!init_bone_name_.empty() && !init_texture_name_.empty()) set_texture(init_bone_name_, init_texture_name_);
    common_lib::event::gpu::common_event loaded(EVENT_LOADED, rt::payload_record{});
    dispatch(loaded);
}

void decoration::onComplete(rt::event&) {
    common_lib::event::gpu::common_event done(EVENT_ANI_COMPLETE, rt::payload_record{});
    dispatch(done);
}

void decoration::set_rect_info(double in_x, double in_y, double in_scale_x, double in_scale_y) {
    origin_x_ = in_x;
    origin_y_ = in_y;
    origin_scale_x_ = in_scale_x;
    origin_scale_y_ = in_scale_y;
    reset_rect();
}

bool decoration::reset_rect() {
    set_position(origin_x_, origin_y_);
    set_scale_x(origin_scale_x_);
    set_scale_y(origin_scale_y_);
    return true;
}

// The result of start_ani is dropped, so this answers true and makes the decoration visible even
// before the load.
bool decoration::show(const std::string& in_ani_name) {
    add_touch_event();
    start_ani(in_ani_name);
    // The base setter is named outright: this class's own set_visible calls show, and the two
    // would call each other without end.
    rt::display_object::set_visible(true);
    return true;
}

bool decoration::hide() {
    remove_touch_event();
    if (armature_set_) armature_set_->stop();
    rt::display_object::set_visible(false);
    return true;
}

bool decoration::set_visible(bool in_visible) { return in_visible ? show() : hide(); }

bool decoration::start_ani(const std::string& in_ani_name) {
    return armature_set_ && armature_set_->start(in_ani_name);
}

bool decoration::set_texture(const std::string& in_bone_name, const std::string& in_texture_name) {
    if (!armature_set_ || !armature_set_->armature()) return false;
    try {
        rt::armature& armature = *armature_set_->armature();
        rt::armature_bone* bone = armature.bone(in_bone_name);
        if (!bone) return false;
        if (in_texture_name.empty()) {
            bone->set_visible(false);
            return true;
        }
        // Brings back a bone that an empty name hid earlier. This happens before the part is
        // looked up, so a missing part answers false but leaves the bone visible with its old
        // picture.
        bone->set_visible(true);
        // The prefix is added here, so callers pass "front" and the factory is asked for
        // "parts/front".
        auto part = common_lib::skeleton_loader::skeleton_factory::getInstance().make_image(
            armature_name_, PART_PREFIX + in_texture_name);
        // A picture already on the bone is not set again, as the swap would dispose the very
        // picture it puts on. That case answers false too.
        if (!part || part == bone->display()) return false;
        // The bone's old picture is disposed as it is replaced.
        armature.set_bone_display(in_bone_name, std::move(part));
        return true;
    } catch (const std::exception&) {
        // An exception from the lookup, the image making or the swap ends here as a plain false.
        return false;
    }
}

bool decoration::set_visible_bone(const std::string& in_bone_name, bool in_visible) {
    if (!armature_set_ || !armature_set_->armature()) return false;
    try {
        rt::armature_bone* bone = armature_set_->armature()->bone(in_bone_name);
        if (!bone) return false;
        bone->set_visible(in_visible);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool decoration::set_fps(double in_fps) { return armature_set_ && armature_set_->set_fps(in_fps); }

// The kept listeners and the resting rectangle stay. A later show would add the touch listener
// again but find nothing to play.
bool decoration::clear() {
    remove_touch_event();
    complete_listener_.reset();
    if (armature_set_) {
        loaded_listener_.reset();
        armature_set_->clear();
        armature_set_.reset();
    }
    return true;
}

void decoration::keep_listener(rt::subscription in_listener) { kept_listeners_.push_back(std::move(in_listener)); }

std::string decoration::ani_name() const { return armature_set_ ? armature_set_->ani_name() : ""; }

void decoration::add_touch_event() {
    // The flag holds repeated calls, such as init followed by show, to one listener.
    if (!is_enable_touch_ani_ || did_add_event_) return;
    did_add_event_ = true;
    touch_listener_ = add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch(in_event); });
}

void decoration::remove_touch_event() {
    did_add_event_ = false;
    touch_listener_.reset();
}

void decoration::on_touch(rt::event& in_event) {
    if (!visible()) return;
    // Only the start of a touch counts, so moving or lifting the finger adds no further bounce.
    if (!rt::get_touch(in_event, this, rt::touch_phase::began)) return;
    // A press during a running bounce must start from rest, not from a half-changed scale. The
    // values are those last given to set_rect_info, or position 0, 0 and scale 1 when none were.
    reset_rect();
    // The spring takes only a decoration resting at scale 1.
    ui::tween::tween_button_manager::getInstance().add(shared_from_this());
}

}  // namespace ui::gpu
