#pragma once
// The rabbit kind of gate (world 3): Zizi the rabbit stands at the entry
// while the world is locked and is gone once it opens; an open rabbit gate
// stays hidden even when its map shows its objects, until it is closed.
#include "stages/world/worldmap/map/gate/gate.h"

namespace stages::world::worldmap::map::deco {
class deco;
}

namespace stages::world::worldmap::map::gate {

class rabbit : public gate {
public:
    static constexpr const char* FILE = "skeleton_anim/pet/zizi_front";
    static constexpr const char* ARMATURE = "zizi_front";

    explicit rabbit(std::int32_t in_world_index);
    ~rabbit() override;

    void init() override;
    bool open() override;
    bool close(bool in_show_book) override;
    void show() override;
    void hide() override;
    bool clear() override;

    deco::deco* figure() const { return deco_rabbit_.get(); }

private:
    std::shared_ptr<deco::deco> deco_rabbit_;
};

}  // namespace stages::world::worldmap::map::gate
