#pragma once
// Builds stopped armatures from the skeleton factories and makes and
// releases decorations. Holds no state.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"
#include "ui/util/skeleton/armature_data.h"
#include "ui/util/skeleton/armature_native_data.h"

namespace ui::gpu {
class decoration;
}

namespace ui::util::skeleton {

class util {
public:
    using loaded_fn = std::function<void(rt::event&)>;

    // A new armature of a loaded skeleton, stopped unless asked otherwise;
    // none when no loaded skeleton has that armature.
    static std::optional<armature_data> set_armature(const std::string& in_armature_name, bool in_need_stop_ani = true);
    // The same from the classic display list's factory.
    static std::optional<armature_native_data> set_native_armature(const std::string& in_armature_name,
                                                                   bool in_need_stop_ani = true);

    // Makes a decoration, starts its load and places it. The callback hears
    // the decoration's "event_loaded" for as long as the decoration lives;
    // for a skeleton loaded before, it runs before the decoration is placed
    // and added to the parent.
    static std::shared_ptr<::ui::gpu::decoration> init_deco(const std::shared_ptr<rt::container>& in_parent,
                                                      const std::string& in_filename,
                                                      const std::string& in_armature_name, double in_x, double in_y,
                                                      bool in_is_enable_touch_ani, double in_scale_x = 1,
                                                      double in_scale_y = 1, const std::string& in_bone_name = "",
                                                      const std::string& in_texture_name = "",
                                                      loaded_fn in_complete_callback = {});
    // Clears the decoration and takes it off its parent; null for the
    // caller to store. Null does nothing.
    static std::shared_ptr<::ui::gpu::decoration> clear_deco(const std::shared_ptr<::ui::gpu::decoration>& in_deco);
};

}  // namespace ui::util::skeleton
