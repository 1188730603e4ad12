#pragma once
// A freshly built armature as the skeleton util hands it out: the armature,
// its display clip and its animation controller. Our skeleton runtime puts
// all three in one object, so the getters name the same armature by role.
#include <memory>

#include "runtime/skeleton/armature.h"

namespace ui::util::skeleton {

class armature_data {
public:
    explicit armature_data(std::shared_ptr<rt::armature> in_armature) : armature_(std::move(in_armature)) {}

    const std::shared_ptr<rt::armature>& armature() const { return armature_; }
    std::shared_ptr<rt::container> armature_clip() const { return armature_; }
    const std::shared_ptr<rt::armature>& animation() const { return armature_; }

private:
    std::shared_ptr<rt::armature> armature_;
};

}  // namespace ui::util::skeleton
