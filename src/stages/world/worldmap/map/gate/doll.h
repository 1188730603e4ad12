#pragma once
// The doll that keeps the door and the tombstone: a touch that begins on
// it pops up its little message, which hides itself again when played.
#include <memory>

#include "runtime/display/container.h"

namespace stages::world::worldmap::map::deco {
class deco;
}

namespace stages::world::worldmap::map::gate {

struct doll_parts {
    std::shared_ptr<deco::deco> doll;
    std::shared_ptr<deco::deco> msg;
    rt::subscription touch;
    rt::subscription msg_done;

    // Makes both clips in the parent, the doll at (x, y), the message at
    // (msg x, msg y), hidden.
    void make(rt::container& in_parent, double in_x, double in_y, double in_msg_x, double in_msg_y);
    void show();
    void hide();
    void clear();
};

}  // namespace stages::world::worldmap::map::gate
