#pragma once
// A reward shown as an animated figure (the feature that the stage opens):
// its clip plays while shown and stops while hidden.
#include <memory>
#include <string>

#include "stages/world/worldmap/stage_btn/reward/reward_abstract.h"

namespace ui::gpu {
class decoration;
}

namespace stages::world::worldmap::stage_btn::reward {

class reward_character : public reward_abstract {
public:
    reward_character(std::string in_file, std::string in_armature, double in_scale);

    void show() override;
    void hide() override;
    void clear() override;

    const std::shared_ptr<ui::gpu::decoration>& deco() const { return deco_; }

private:
    std::shared_ptr<ui::gpu::decoration> deco_;
};

}  // namespace stages::world::worldmap::stage_btn::reward
