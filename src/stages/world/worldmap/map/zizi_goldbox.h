#pragma once
// The rabbit sitting on world 3's map with the gold box she guards.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace stages::world::worldmap::map {

namespace deco {
class deco;
}

class zizi_goldbox : public rt::container {
public:
    static constexpr const char* FILE = "skeleton_anim/pet/zizi_front";
    static constexpr const char* ARMATURE = "zizi_front";

    // Makes the rabbit and the box; called once it has its parent.
    void init();
    void show();
    void hide();
    bool clear();

private:
    std::shared_ptr<deco::deco> zizi_;
    std::shared_ptr<rt::image> goldbox_;
};

}  // namespace stages::world::worldmap::map
