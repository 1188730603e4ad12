#pragma once
// What every popup answers to: show with an argument, hide with or
// without its animation.
#include "runtime/events/payload.h"

namespace ui::popup::gpu {

class Ipopup {
public:
    virtual ~Ipopup() = default;
    virtual bool show(const rt::payload& in_obj = {}) = 0;
    virtual bool hide(bool in_use_tween = true) = 0;
};

}  // namespace ui::popup::gpu
