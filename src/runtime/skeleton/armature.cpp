/*
 * Turns skeleton data and a time into placed images. advance_sec() moves the time and marks the
 * pose stale; drawing, hit testing, measuring and bone lookups go through update_pose(), which
 * runs apply_pose() for that time. apply_pose() walks the bones in order: bone_pose() samples the
 * timelines, the parent's transform is multiplied in, show() swaps the image if its display key
 * changed, and place() moves it. Drawing first tests reach(), a cached rectangle that play() and
 * set_bone_display() discard.
 */
#include "runtime/skeleton/armature.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/render/painter.h"
#include "runtime/skeleton/skeleton_clock.h"

namespace rt {

namespace {

// The value of a timeline at a frame: linear between the keys around it,
// held before the first key and after the last.
skeleton_key sample(const std::vector<skeleton_key>& in_keys, double in_frame) {
    // Needs at least one key; bone_pose() skips empty timelines.
    if (in_frame <= in_keys.front().frame) return in_keys.front();
    if (in_frame >= in_keys.back().frame) return in_keys.back();
    // With keys in frame order, hi is strictly later than in_frame and lo is not, so the division
    // below never meets a zero gap. Keys x = 10 at frame 0 and x = 30 at frame 10 give t = 0.5 and
    // x = 20 at frame 5.
    auto hi = std::upper_bound(in_keys.begin(), in_keys.end(), in_frame,
                               [](double f, const skeleton_key& k) { return f < k.frame; });
    auto lo = hi - 1;
    double t = (in_frame - lo->frame) / (hi->frame - lo->frame);
    return {in_frame, lo->x + (hi->x - lo->x) * t, lo->y + (hi->y - lo->y) * t};
}

matrix2d pose_matrix(double in_x, double in_y, double in_degrees, double in_sx, double in_sy) {
    double r = in_degrees * M_PI / 180.0;
    double cs = in_degrees == 0 ? 1 : std::cos(r), sn = in_degrees == 0 ? 0 : std::sin(r);
    return {cs * in_sx, sn * in_sx, -sn * in_sy, cs * in_sy, in_x, in_y};
}

// The part's own transform for a bone's transform: its position, rotation
// and scale, without the skew an uneven parent scale would give it.
matrix2d part_matrix(const matrix2d& in_bone) {
    // The x axis is kept whole and the y axis is rebuilt at a right angle to it. For a, b, c, d =
    // 2, 0, 1, 3 this gives sx = 2 and sy = 3, and c becomes 0. sy comes from the determinant, so
    // a mirrored bone keeps its negative sign.
    const double sx = std::hypot(in_bone.a, in_bone.b);
    if (sx == 0) return {0, 0, 0, 0, in_bone.tx, in_bone.ty};
    const double sy = (in_bone.a * in_bone.d - in_bone.b * in_bone.c) / sx;
    const double cs = in_bone.a / sx, sn = in_bone.b / sx;
    return {in_bone.a, in_bone.b, -sn * sy, cs * sy, in_bone.tx, in_bone.ty};
}

// Frames at which to look for how far an animation reaches: its ends, every
// key and the middle between neighbours (where a turn bulges most).
std::vector<double> reach_frames(const skeleton_animation_data* in_animation) {
    std::vector<double> keys{0};
    if (in_animation) {
        keys.push_back(in_animation->duration);
        for (auto& line : in_animation->timelines)
            for (auto* list : {&line.translate, &line.rotate, &line.scale})
                for (auto& k : *list) keys.push_back(k.frame);
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    // The count is fixed before the loop because midpoints go onto the same vector: 0, 10, 30
    // becomes 0, 10, 30, 5, 20. The result is not in order.
    const std::size_t n = keys.size();
    for (std::size_t i = 0; i + 1 < n; ++i) keys.push_back((keys[i] + keys[i + 1]) / 2);
    return keys;
}

// How much wider a reach is taken than its samples, for turns between them.
constexpr double REACH_MARGIN = 0.05;

const std::string NO_ANIMATION;

}  // namespace

// armature_, animation_ and the bones hold plain pointers into the skeleton data; data_ is kept so
// that they stay valid.
armature::armature(std::shared_ptr<const skeleton_data> in_data, const skeleton_armature_data& in_armature,
                   std::shared_ptr<texture_atlas> in_atlas)
    : data_(std::move(in_data)), armature_(&in_armature), atlas_(std::move(in_atlas)) {
    bones_.reserve(armature_->bones.size());
    for (auto& b : armature_->bones) bones_.emplace_back(b, *this);
    apply_pose(0);
}

std::vector<std::string> armature::animation_names() const {
    std::vector<std::string> out;
    for (auto& a : armature_->animations) out.push_back(a.name);
    return out;
}

void armature::play(const std::string& in_name) {
    auto* anim = armature_->animation(in_name);
    if (!anim || is_disposed()) return;
    animation_ = anim;
    time_ = 0;
    playing_ = true;
    // The reach was measured for the previous animation.
    reach_.reset();
    apply_pose(0);
    // An armature not owned by a shared_ptr is only moved by hand.
    if (auto self = std::static_pointer_cast<armature>(weak_from_this().lock())) skeleton_clock::main().add(self);
}

// A pose still marked stale stays so, and the next look poses the bones at the time where it
// stopped.
void armature::stop() {
    playing_ = false;
    skeleton_clock::main().remove(this);
}

const std::string& armature::current_animation() const { return animation_ ? animation_->name : NO_ANIMATION; }

// NaN fails the comparison as well and becomes 0.
void armature::set_time_scale(double in_scale) { time_scale_ = in_scale > 0 ? in_scale : 0; }

armature_bone* armature::bone(const std::string& in_name) {
    int index = armature_->bone_index(in_name);
    if (index < 0) return nullptr;
    update_pose();
    return &bones_[index];
}

void armature::set_bone_display(const std::string& in_bone, std::shared_ptr<image> in_display) {
    auto* b = bone(in_bone);
    if (!b) return;
    // Set before the early return, so passing the image already shown still takes the bone away
    // from the display keys.
    b->replaced_ = true;
    reach_.reset();
    if (in_display && in_display == b->display_) return;
    attach(*b, std::move(in_display));
    // Placed at once from the bone's current transform, since a stopped armature may not be posed
    // again.
    place(*b);
}

void armature::advance_sec(double in_seconds) {
    if (!playing_ || !animation_) return;
    // Negative steps count as 0, so time never runs backwards here.
    time_ += std::max(0.0, in_seconds) * time_scale_;
    double length = animation_->duration / AUTHORED_FPS;
    bool completed = false;
    if (animation_->loop) {
        // The overshoot carries into the next round: 48 frames last 2 s, so a time of 2.2 s
        // becomes 0.2 s. A zero length would make fmod return NaN.
        time_ = length > 0 ? std::fmod(time_, length) : 0;
    } else if (time_ >= length) {
        time_ = length;
        completed = true;
    }
    pose_stale_ = true;
    if (!completed) return;
    // Stopped before the event goes out, so a listener that calls play() is not stopped again
    // afterwards.
    stop();
    // The listener may play again or drop this armature; nothing is touched after.
    dispatch_event(display_events::COMPLETE);
}

void armature::update_pose() const {
    if (!pose_stale_) return;
    // Posing changes the parts, not what the armature is: its time.
    const_cast<armature*>(this)->apply_pose(time_ * AUTHORED_FPS);
}

rect armature::local_bounds() const {
    update_pose();
    return container::local_bounds();
}

display_object* armature::hit_test(const point& in_local) {
    update_pose();
    return container::hit_test(in_local) ? this : nullptr;
}

void armature::render(painter& in_painter, const matrix2d& in_to_px, float in_alpha) {
    // Wholly beyond the screen whatever its pose: neither posed nor drawn.
    // Children the game added itself are not known to the reach.
    if (num_children() == parts_ && in_to_px.transform_rect(reach()).intersection(in_painter.visible_area()).empty())
        return;
    update_pose();
    container::render(in_painter, in_to_px, in_alpha);
}

// Unites the parts' rectangles over the sampled frames. It calls bone_pose() without a bone to
// write to, so measuring leaves the shown pose alone.
const rect& armature::reach() const {
    if (reach_) return *reach_;
    // Each bone's parts over the animation, in the bone's space.
    auto extent_of = [&](const skeleton_display& in_display) -> rect {
        auto tex = in_display.texture.empty() || !atlas_ ? nullptr : atlas_->get_texture(in_display.texture);
        if (!tex) return {};
        // The rectangle is relative to the pivot, which defaults to the middle: a 40 by 20 texture
        // without pivots gives -20, -10, 40, 20.
        return {-in_display.pivot_x.value_or(tex->width() / 2), -in_display.pivot_y.value_or(tex->height() / 2),
                tex->width(), tex->height()};
    };
    std::vector<rect> extents(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        auto& b = bones_[i];
        if (b.replaced_) {
            if (!b.display_) continue;
            rect r = b.display_->local_bounds();
            extents[i] = {r.x - b.display_->pivot_x(), r.y - b.display_->pivot_y(), r.width, r.height};
            continue;
        }
        extents[i] = extent_of(armature_->bones[i].display);
        // Images from all display keys are united whatever their frame, so the reach may be too
        // large for a given moment.
        if (animation_)
            for (auto& k : animation_->displays[i]) extents[i] = extents[i].united(extent_of(k.display));
    }
    rect out;
    std::vector<matrix2d> globals(bones_.size());
    for (double frame : reach_frames(animation_)) {
        for (std::size_t i = 0; i < bones_.size(); ++i) {
            const int parent = armature_->bones[i].parent;
            const matrix2d local = bone_pose(i, frame);
            // Reads the parent's entry from this same pass, so parents must come before their
            // children in the bone list.
            globals[i] = parent >= 0 ? globals[parent] * local : local;
            if (!extents[i].empty()) out = out.united(part_matrix(globals[i]).transform_rect(extents[i]));
        }
    }
    // The margin goes on both sides: a width of 200 grows by 10 left and right, to 220.
    const double mx = out.width * REACH_MARGIN, my = out.height * REACH_MARGIN;
    reach_ = rect{out.x - mx, out.y - my, out.width + 2 * mx, out.height + 2 * my};
    return *reach_;
}

void armature::dispose() {
    stop();
    for (auto& b : bones_) b.display_.reset();
    container::dispose();
}

matrix2d armature::bone_pose(std::size_t in_bone, double in_frame, armature_bone* out_bone) const {
    auto& setup = armature_->bones[in_bone];
    double x = setup.x, y = setup.y, r = setup.rotation, sx = setup.scale_x, sy = setup.scale_y;
    if (animation_) {
        // Timelines and display lists are indexed by bone, in step with the armature's bone list.
        auto& line = animation_->timelines[in_bone];
        if (!line.translate.empty()) {
            auto k = sample(line.translate, in_frame);
            x += k.x;
            y += k.y;
        }
        // Rotation keys carry their degrees in x. Translation and rotation add to the setup pose
        // while scale multiplies it: setup x 100 with key 5 gives 105, scale 2 with key 0.5 gives
        // 1.
        if (!line.rotate.empty()) r += sample(line.rotate, in_frame).x;
        if (!line.scale.empty()) {
            auto k = sample(line.scale, in_frame);
            sx *= k.x;
            sy *= k.y;
        }
    }
    if (out_bone) {
        out_bone->x_ = x;
        out_bone->y_ = y;
        out_bone->rotation_ = r;
        out_bone->scale_x_ = sx;
        out_bone->scale_y_ = sy;
    }
    return pose_matrix(x, y, r, sx, sy);
}

void armature::apply_pose(double in_frame) {
    // Cleared first, so an update_pose() reached while posing returns at once.
    pose_stale_ = false;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        auto& b = bones_[i];
        auto& setup = armature_->bones[i];
        const skeleton_display* shown = &setup.display;
        if (animation_)
            for (auto& k : animation_->displays[i]) {
                // Display keys switch without blending and must be in frame order: with keys at 0
                // and 12, frame 11.9 still shows the first.
                if (k.frame > in_frame) break;
                shown = &k.display;
            }
        matrix2d local = bone_pose(i, in_frame, &b);
        b.global_ = setup.parent >= 0 ? bones_[setup.parent].global_ * local : local;
        if (!b.replaced_) show(b, *shown);
        place(b);
    }
}

void armature::show(armature_bone& in_bone, const skeleton_display& in_display) {
    // shown_ starts empty, so the first call goes through. A display without a texture is
    // remembered too and not looked up again on each pose.
    if (in_bone.shown_ == in_display) return;
    in_bone.shown_ = in_display;
    std::shared_ptr<image> part;
    auto tex = in_display.texture.empty() || !atlas_ ? nullptr : atlas_->get_texture(in_display.texture);
    if (tex) {
        part = std::make_shared<image>(tex);
        part->set_name(in_bone.name());
        part->set_pivot_x(in_display.pivot_x.value_or(tex->width() / 2));
        part->set_pivot_y(in_display.pivot_y.value_or(tex->height() / 2));
    }
    attach(in_bone, std::move(part));
}

void armature::attach(armature_bone& in_bone, std::shared_ptr<image> in_display) {
    if (in_bone.display_) {
        auto old = std::move(in_bone.display_);
        // Counted down only if the part still hangs here; render() compares parts_ with the number
        // of children.
        if (old->parent() == this) --parts_;
        remove_child(old.get());
        old->dispose();
    }
    in_bone.display_ = std::move(in_display);
    if (!in_bone.display_) return;
    // A part given by the game for a bone may already hang here.
    if (in_bone.display_->parent() != this) ++parts_;
    // Just above the part of the nearest earlier bone that shows one.
    int index = 0;
    // Walks back towards the first bone; if no earlier bone has a part here, index stays 0, below
    // the other children.
    for (auto* b = &in_bone; b != bones_.data();) {
        --b;
        if (b->display_ && b->display_->parent() == this) {
            index = child_index(b->display_.get()) + 1;
            break;
        }
    }
    add_child_at(in_bone.display_, index);
    // The flag lives on the bone, so a hidden bone stays hidden when its part changes.
    in_bone.display_->set_visible(in_bone.visible_);
}

void armature::place(armature_bone& in_bone) {
    auto& part = in_bone.display_;
    if (!part) return;
    const matrix2d& m = in_bone.global_;
    // Splits the transform as part_matrix() does, so reach() matches what is drawn. For a, b, c, d
    // = 0, 2, -3, 0 it gives scale 2 by 3 and a rotation of 90 degrees.
    double sx = std::hypot(m.a, m.b);
    part->set_position(m.tx, m.ty);
    part->set_rotation(sx == 0 ? 0 : std::atan2(m.b, m.a) * 180.0 / M_PI);
    part->set_scale_x(sx);
    part->set_scale_y(sx == 0 ? 0 : (m.a * m.d - m.b * m.c) / sx);
}

}  // namespace rt
