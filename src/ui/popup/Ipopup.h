#pragma once
// What every popup of the classic display list answers to.
#include "runtime/events/payload.h"

namespace ui::popup {

class Ipopup {
public:
    virtual ~Ipopup() = default;
    virtual bool show(const rt::payload& in_obj = {}) = 0;
    virtual bool hide(bool in_use_tween = true, bool in_need_change_touch_state = true) = 0;
};

}  // namespace ui::popup
