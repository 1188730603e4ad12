/*
 * Creates armatures from the two shared factories and manages the life of decorations. Both
 * armature functions go through build and differ only in the factory they pass. init_deco wires,
 * starts, places and attaches a decoration in that order, and clear_deco takes it down again.
 */
#include "ui/util/skeleton/util.h"

#include <utility>

#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "common_lib/skeleton_loader/skeleton_native_factory.h"
#include "ui/gpu/decoration.h"

namespace ui::util::skeleton {

namespace {

std::optional<armature_data> build(rt::skeleton_factory& in_factory, const std::string& in_armature_name,
                                   bool in_need_stop_ani) {
    std::shared_ptr<rt::armature> armature = in_factory.build_armature(in_armature_name);
    // An unknown name becomes an empty optional, so callers test the result instead of catching an
    // error.
    if (!armature) return std::nullopt;
    if (in_need_stop_ani) armature->stop();
    return armature_data(std::move(armature));
}

}  // namespace

std::optional<armature_data> util::set_armature(const std::string& in_armature_name, bool in_need_stop_ani) {
    return build(common_lib::skeleton_loader::skeleton_factory::getInstance(), in_armature_name, in_need_stop_ani);
}

std::optional<armature_native_data> util::set_native_armature(const std::string& in_armature_name,
                                                              bool in_need_stop_ani) {
    return build(common_lib::skeleton_loader::skeleton_native_factory::getInstance(), in_armature_name,
                 in_need_stop_ani);
}

std::shared_ptr<gpu::decoration> util::init_deco(const std::shared_ptr<rt::container>& in_parent,
                                                 const std::string& in_filename, const std::string& in_armature_name,
                                                 double in_x, double in_y, bool in_is_enable_touch_ani,
                                                 double in_scale_x, double in_scale_y, const std::string& in_bone_name,
                                                 const std::string& in_texture_name, loaded_fn in_complete_callback) {
    auto deco = std::make_shared<gpu::decoration>(in_filename, in_armature_name, in_is_enable_touch_ani, in_bone_name,
                                                  in_texture_name);
    // Registered before init(), because a skeleton loaded before raises the event during init()
    // and a later listener would miss it. The decoration keeps the handle itself, so the caller
    // has none to store. An empty callback is skipped.
    if (in_complete_callback)
        deco->keep_listener(deco->add_listener(gpu::decoration::EVENT_LOADED, std::move(in_complete_callback)));
    deco->init();
    deco->set_rect_info(in_x, in_y, in_scale_x, in_scale_y);
    // With a null parent the decoration is still loaded and placed, and the caller attaches it.
    if (in_parent) in_parent->add_child(deco);
    return deco;
}

// The caller's pointer is a const reference and stays set, so the result is meant to be assigned
// back, as in deco = clear_deco(deco). Other holders of the pointer still keep the object alive.
std::shared_ptr<gpu::decoration> util::clear_deco(const std::shared_ptr<gpu::decoration>& in_deco) {
    if (!in_deco) return nullptr;
    in_deco->clear();
    in_deco->remove_from_parent();
    return nullptr;
}

}  // namespace ui::util::skeleton
