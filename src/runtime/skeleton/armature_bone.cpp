/*
 * Readers of the pose bring the armature up to date first; visibility is passed straight to the
 * part.
 */
#include "runtime/skeleton/armature_bone.h"

#include "runtime/skeleton/armature.h"

namespace rt {

const armature_bone& armature_bone::posed() const {
    owner_->update_pose();
    return *this;
}

void armature_bone::set_visible(bool in_visible) {
    visible_ = in_visible;
    if (display_) display_->set_visible(in_visible);
}

}  // namespace rt
