#pragma once
// The fairy who joins the companions in the world-6 story scenes; her one
// part shows her empty, from the front or from the back.
#include <memory>
#include <string>

#include "runtime/display/container.h"

namespace ui::gpu {
class decoration;
}

namespace ui::figure::friend_ {

class lily : public rt::container {
public:
    static constexpr const char* SKELETON_FILE = "skeleton_anim/worldmap/world6/fairy";
    static constexpr const char* ARMATURE = "fairy";
    static constexpr const char* BONE_FAIRY = "fairy";
    static constexpr const char* TEX_EMPTY = "empty";
    static constexpr const char* TEX_FRONT = "front";
    static constexpr const char* TEX_BACK = "back";

    lily();
    ~lily() override;

    // False for an empty name or before the figure has loaded.
    bool set_texture(const std::string& in_name);
    void show();
    void hide();
    void clear();

    const std::shared_ptr<ui::gpu::decoration>& deco() const { return deco_; }

private:
    void init();

    std::shared_ptr<ui::gpu::decoration> deco_;
    rt::subscription added_listener_;
};

}  // namespace ui::figure::friend_
