#pragma once
// The skeleton clips the tools play: made, placed and loaded in one call,
// released in one call.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "ui/gpu/decoration.h"

namespace tutorial::ui::tools {

// A clip of the file and armature on the parent at (x, y), taking no touches.
inline std::shared_ptr<::ui::gpu::decoration> make_animation(rt::container& in_parent, const std::string& in_file,
                                                             const std::string& in_armature, double in_x = 0,
                                                             double in_y = 0) {
    auto deco = std::make_shared<::ui::gpu::decoration>(in_file, in_armature, false);
    deco->set_position(in_x, in_y);
    deco->set_touchable(false);
    in_parent.add_child(deco);
    deco->init();
    return deco;
}

// Releases the clip and takes it off its parent; returns null.
inline std::shared_ptr<::ui::gpu::decoration> clear_animation(const std::shared_ptr<::ui::gpu::decoration>& in_deco) {
    if (in_deco) {
        in_deco->clear();
        in_deco->remove_from_parent();
    }
    return nullptr;
}

}  // namespace tutorial::ui::tools
