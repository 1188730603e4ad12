#pragma once
// The gift box of the end scenery that holds a stage's first-clear reward:
// gold in a plain ending, mint in a story ending, where it falls in later.
// Whatever its clip shows, it counts as 100 units high for the walks that
// bump into it.
#include <memory>
#include <string>

#include "runtime/display/container.h"

namespace ui::gpu {
class decoration;
}

namespace stages::game::game_end::obj {

class gift_box : public rt::container {
public:
    static constexpr const char* SKELETON_FILE = "skeleton_anim/game_end/gift_box";
    static constexpr const char* ARMATURE = "gift_box";
    static constexpr const char* BONE_BOX = "box";
    static constexpr const char* TEXTURE_GOLD = "gold_box";
    static constexpr const char* TEXTURE_MINT = "mint_box";
    static constexpr const char* ANI_NORMAL = "normal";
    static constexpr const char* ANI_FALL = "fall";
    static constexpr double DECO_OFFSET_Y = -134;
    static constexpr double HEIGHT = 100;

    gift_box();
    ~gift_box() override;

    // The texture waits for the clip when it has not loaded yet; true.
    bool set_gold() { return set_box_texture(TEXTURE_GOLD); }
    bool set_mint() { return set_box_texture(TEXTURE_MINT); }
    // Visible, the clip playing that animation.
    void show(const std::string& in_ani);
    // Invisible, the clip stopped.
    void hide();
    void clear();

    double height() const override { return HEIGHT; }
    const std::string& box_texture() const { return box_texture_; }
    const std::shared_ptr<ui::gpu::decoration>& deco() const { return deco_; }

private:
    bool set_box_texture(const std::string& in_texture);
    void on_loaded();

    std::shared_ptr<ui::gpu::decoration> deco_;
    std::string box_texture_;
    std::string ani_;
};

}  // namespace stages::game::game_end::obj
