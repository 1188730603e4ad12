#pragma once
// A reward picture beside a stage button that the stage's first clear
// pays: shown or hidden with the button; releasing its pictures is up to
// each kind.
#include "runtime/display/container.h"

namespace stages::world::worldmap::stage_btn::reward {

class reward_abstract : public rt::container {
public:
    virtual void show() { set_visible(true); }
    virtual void hide() { set_visible(false); }
    // Nothing to release in the base.
    virtual void clear() {}
};

}  // namespace stages::world::worldmap::stage_btn::reward
