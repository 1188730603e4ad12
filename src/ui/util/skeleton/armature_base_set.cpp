/*
 * Runs one armature's animations by name. start resolves the name, stops what was current, then
 * plays, listens for completion and joins the skeleton clock; stop undoes those steps. Completion
 * is passed on as EVENT_ANI_COMPLETE.
 */
#include "ui/util/skeleton/armature_base_set.h"

#include <algorithm>

#include "common_lib/event/common_event.h"
#include "runtime/skeleton/skeleton_clock.h"

namespace ui::util::skeleton {

armature_base_set::~armature_base_set() = default;

// Needs animation_ to be set, which start checks first. An empty result means there is nothing to
// play.
std::string armature_base_set::resolve_name(const std::string& in_ani_name) const {
    const std::vector<std::string> names = animation_->animation_names();
    if (names.empty()) return "";
    if (in_ani_name.empty()) return names.front();
    return std::find(names.begin(), names.end(), in_ani_name) != names.end() ? in_ani_name : "";
}

bool armature_base_set::start(const std::string& in_ani_name) {
    if (!armature_ || !animation_) return false;
    // A completed animation keeps its name until stop(), so asking for it
    // again is refused until then.
    if (!ani_name_.empty() && in_ani_name == ani_name_) return false;
    const std::string name = resolve_name(in_ani_name);
    if (name.empty()) return false;
    // Catches an empty request that resolves to the animation still playing. Once that one has
    // ended, an empty request replays it, though asking by its name is refused.
    if (animation_->is_playing() && name == ani_name_) return false;

    // Must precede the assignment below, since stop clears ani_name_.
    stop();
    ani_name_ = name;
    animation_->play(name);
    complete_listener_ = armature_->add_listener(rt::display_events::COMPLETE, [this](rt::event&) { on_complete(); });
    rt::skeleton_clock::main().add(armature_);
    return true;
}

bool armature_base_set::stop() {
    if (!armature_ || !animation_) return false;
    ani_name_.clear();
    animation_->stop();
    complete_listener_.reset();
    rt::skeleton_clock::main().remove(armature_.get());
    return true;
}

bool armature_base_set::clear() {
    // Comes first because stop returns early once either pointer is gone, which would leave the
    // armature on the clock.
    stop();
    animation_.reset();
    clear_clip();
    if (armature_) armature_->dispose();
    armature_.reset();
    return true;
}

bool armature_base_set::set_fps(double in_fps) {
    if (!animation_) return false;
    // 12 gives a scale of 0.5 and 48 gives 2.
    animation_->set_time_scale(in_fps / AUTHORED_FPS);
    return true;
}

bool armature_base_set::is_playing() const { return animation_ && animation_->is_playing(); }

void armature_base_set::on_complete() {
    common_lib::event::common_event done(EVENT_ANI_COMPLETE, rt::payload_record{});
    // A listener may clear or drop this set: nothing is touched afterwards.
    dispatch(done);
}

}  // namespace ui::util::skeleton
