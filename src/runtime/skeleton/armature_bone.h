#pragma once
// One bone of an armature as it stands now: its pose inside its parent
// (setup pose plus the playing animation), its transform in the armature's
// space, a visible flag for the part it shows, and that part (an image, or
// none). The armature owns its bones and moves them.
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/image.h"
#include "runtime/render/geometry.h"
#include "runtime/skeleton/skeleton_data.h"

namespace rt {

class armature;

class armature_bone {
public:
    armature_bone(const skeleton_bone_data& in_data, const armature& in_owner) : data_(&in_data), owner_(&in_owner) {}

    const std::string& name() const { return data_->name; }
    // The current pose inside the parent bone (the armature poses itself
    // first if its time has moved since).
    double x() const { return posed().x_; }
    double y() const { return posed().y_; }
    double rotation() const { return posed().rotation_; }
    double scale_x() const { return posed().scale_x_; }
    double scale_y() const { return posed().scale_y_; }
    // Bone space to armature space.
    const matrix2d& global_transform() const { return posed().global_; }

    // A hidden bone's part is not drawn (its child bones are unaffected).
    bool visible() const { return visible_; }
    void set_visible(bool in_visible);
    // The part shown now; null when the bone shows nothing.
    const std::shared_ptr<image>& display() const { return posed().display_; }

private:
    friend class armature;
    const armature_bone& posed() const;
    const skeleton_bone_data* data_;
    const armature* owner_;
    double x_ = 0, y_ = 0, rotation_ = 0, scale_x_ = 1, scale_y_ = 1;
    matrix2d global_;
    bool visible_ = true;
    std::shared_ptr<image> display_;
    // What the animation asked the bone to show; set_bone_display takes the
    // bone away from the animation's display keys.
    std::optional<skeleton_display> shown_;
    bool replaced_ = false;
};

}  // namespace rt
