#include "runtime/skeleton/armature_bone.h"

namespace rt {

void armature_bone::set_visible(bool in_visible) {
    visible_ = in_visible;
    if (display_) display_->set_visible(in_visible);
}

}  // namespace rt
