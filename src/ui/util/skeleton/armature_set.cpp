/*
 * Turns a skeleton file, or bytes already in memory, into an armature held by the set. Both entry
 * points lead to on_factory_ready, which builds the armature by name, stores its parts, stops it
 * and only then dispatches EVENT_LOADED; failures end in on_load_failed. The callbacks given to
 * the loader and the factory carry a watch on life_ and test it before they touch the set, because
 * the answer may come after clear() or destruction.
 */
#include "ui/util/skeleton/armature_set.h"

#include <utility>

#include "common_lib/event/common_event.h"
#include "common_lib/file_loader/file_loader.h"
#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "ui/util/skeleton/util.h"

namespace ui::util::skeleton {

armature_set::~armature_set() = default;

bool armature_set::init_using_loader(const std::string& in_file_url, const std::string& in_armature_name) {
    armature_name_ = in_armature_name;
    rt::liveness_watch life = life_.watch();
    auto& factory = common_lib::skeleton_loader::skeleton_factory::getInstance();
    const bool taken = factory.check_preloading(in_file_url, [this, life](bool in_ok) {
        if (life) on_factory_ready(in_ok);
    });
    if (taken) return true;
    common_lib::file_loader::file_loader::getInstance().load_obj(
        in_file_url,
        [this, life](const std::string& in_url, std::vector<std::uint8_t> in_bytes) {
            if (!life) return;
            // Empty bytes make the call return false without an event, so the failure is raised
            // here. Otherwise the factory's callback reports the result.
            if (!init_using_byte_array(in_url, in_bytes, armature_name_)) on_load_failed();
        },
        [this, life](const std::string&) {
            if (life) on_load_failed();
        });
    return true;
}

bool armature_set::init_using_byte_array(const std::string& in_file_name, std::vector<std::uint8_t>& io_bytes,
                                         const std::string& in_armature_name) {
    if (io_bytes.empty()) return false;
    // Kept in a member because on_factory_ready reads it when the answer comes. The loader path
    // passes armature_name_ itself, which makes this a harmless self-assignment.
    armature_name_ = in_armature_name;
    rt::liveness_watch life = life_.watch();
    common_lib::skeleton_loader::skeleton_factory::getInstance().load_data_using_byte_array(
        in_file_name, io_bytes, [this, life](bool in_ok) {
            if (life) on_factory_ready(in_ok);
        });
    // Swapping with a temporary also frees the capacity, which clear() would keep. Only the
    // caller's vector is used here, as a listener may already have dropped this set.
    std::vector<std::uint8_t>().swap(io_bytes);
    return true;
}

void armature_set::on_factory_ready(bool in_ok) {
    std::optional<armature_data> built = in_ok ? util::set_armature(armature_name_) : std::nullopt;
    if (!built) {
        on_load_failed();
        return;
    }
    armature_ = built->armature();
    armatureClip_ = built->armature_clip();
    animation_ = built->animation();
    stop();
    rt::payload loaded;
    loaded.set(KEY_CLIP, rt::payload::object(armatureClip_));
    common_lib::event::common_event event(EVENT_LOADED, std::move(loaded));
    // A listener may clear or drop this set: nothing is touched afterwards.
    dispatch(event);
}

void armature_set::on_load_failed() {
    common_lib::event::common_event event(EVENT_LOAD_FAILED, rt::payload_record{});
    // A listener may clear or drop this set: nothing is touched afterwards.
    dispatch(event);
}

bool armature_set::clear() {
    life_.renew();
    return armature_base_set::clear();
}

void armature_set::show() {
    if (armatureClip_) armatureClip_->set_visible(true);
}

void armature_set::hide() {
    if (armatureClip_) armatureClip_->set_visible(false);
}

bool armature_set::clear_clip() {
    // False tells the caller there was no clip, as on a second call.
    if (!armatureClip_) return false;
    armatureClip_->remove_from_parent();
    armatureClip_->dispose();
    armatureClip_.reset();
    return true;
}

}  // namespace ui::util::skeleton
