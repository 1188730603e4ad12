#pragma once
// A skeleton on screen: a display container holding the parts its bones
// show, in the bones' drawing order, posed by the animation it plays.
// Animations are authored at 24 frames a second; the time scale speeds them
// up or slows them down (set_fps(f) = f / 24). A play-once animation raises
// "complete" each time it reaches its end; a looping one never does.
//
// Its time moves on the clock whether or not it is seen, but it is posed
// only when something looks: when it is drawn (on the stage, visible and
// within reach of the screen), touched, measured or asked for a bone. So an
// armature out of sight costs almost nothing, and shows the pose it would
// have had the moment it comes into view.
//
// Touches on any of its parts hit the armature itself. A part keeps the
// bone's position, rotation and scale; a parent's uneven scale does not skew
// the parts of its rotated children.
#include <memory>
#include <optional>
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

    // Null when absent; posed as of now.
    armature_bone* bone(const std::string& in_name);
    // Shows another part on the bone (null shows none); the old part is
    // disposed. The new image keeps its own pivot, and the animation's
    // display keys no longer change this bone.
    void set_bone_display(const std::string& in_bone, std::shared_ptr<image> in_display);
    // The atlas its parts come from (other parts of it may be shown on a bone).
    const std::shared_ptr<texture_atlas>& atlas() const { return atlas_; }

    // Moves the animation by in_seconds × time scale; the bones take the
    // pose when next looked at.
    void advance_sec(double in_seconds);
    // Poses the bones for the current time now, if they lag behind it.
    void update_pose() const;

    rect local_bounds() const override;
    display_object* hit_test(const point& in_local) override;
    void render(painter& in_painter, const matrix2d& in_to_px, float in_alpha) override;
    void dispose() override;

private:
    void apply_pose(double in_frame);
    // A bone's transform inside its parent at a frame; also noted on the
    // bone when one is given.
    matrix2d bone_pose(std::size_t in_bone, double in_frame, armature_bone* out_bone = nullptr) const;
    // Everything the current animation can cover, in the armature's space.
    const rect& reach() const;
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
    // The time has moved since the bones were last posed.
    mutable bool pose_stale_ = false;
    mutable std::optional<rect> reach_;
    // Children that are parts of bones (the game may add others).
    int parts_ = 0;
};

}  // namespace rt
