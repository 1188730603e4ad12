#pragma once
// A skeleton on screen: a display container holding the parts its bones
// show, in the bones' drawing order, posed by the animation it plays.
// Animations are authored at 24 frames a second; the time scale speeds them
// up or slows them down (set_fps(f) = f / 24). A play-once animation raises
// "complete" each time it reaches its end; a looping one never does.
//
// Touches on any of its parts hit the armature itself. A part keeps the
// bone's position, rotation and scale; a parent's uneven scale does not skew
// the parts of its rotated children.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/skeleton/armature_bone.h"
#include "runtime/skeleton/skeleton_data.h"

namespace rt {

class armature : public container {
public:
    static constexpr double AUTHORED_FPS = 24;

    // Built in the setup pose, not playing. The data must hold in_armature;
    // parts come from the atlas (a missing part shows nothing).
    armature(std::shared_ptr<const skeleton_data> in_data, const skeleton_armature_data& in_armature,
             std::shared_ptr<texture_atlas> in_atlas);

    const std::string& armature_name() const { return armature_->name; }
    // In authored order; the first is the default.
    std::vector<std::string> animation_names() const;

    // Plays the animation from its start (again, when it is the current one);
    // an unknown name changes nothing.
    void play(const std::string& in_name);
    // Holds the current pose and leaves the clock.
    void stop();
    bool is_playing() const { return playing_; }
    // The animation played last; "" before the first play.
    const std::string& current_animation() const;
    // Seconds into the current animation (authored time).
    double animation_time() const { return time_; }

    double time_scale() const { return time_scale_; }
    // Negative values count as 0.
    void set_time_scale(double in_scale);
    void set_fps(double in_fps) { set_time_scale(in_fps / AUTHORED_FPS); }

    // Null when absent.
    armature_bone* bone(const std::string& in_name);
    // Shows another part on the bone (null shows none); the old part is
    // disposed. The new image keeps its own pivot, and the animation's
    // display keys no longer change this bone.
    void set_bone_display(const std::string& in_bone, std::shared_ptr<image> in_display);
    // The atlas its parts come from (other parts of it may be shown on a bone).
    const std::shared_ptr<texture_atlas>& atlas() const { return atlas_; }

    // Moves the animation by in_seconds × time scale and poses the bones.
    void advance_sec(double in_seconds);

    display_object* hit_test(const point& in_local) override;
    void dispose() override;

private:
    void apply_pose(double in_frame);
    void show(armature_bone& in_bone, const skeleton_display& in_display);
    void attach(armature_bone& in_bone, std::shared_ptr<image> in_display);
    void place(armature_bone& in_bone);

    std::shared_ptr<const skeleton_data> data_;
    const skeleton_armature_data* armature_;
    std::shared_ptr<texture_atlas> atlas_;
    std::vector<armature_bone> bones_;
    const skeleton_animation_data* animation_ = nullptr;
    double time_ = 0;  // seconds
    double time_scale_ = 1;
    bool playing_ = false;
};

}  // namespace rt
