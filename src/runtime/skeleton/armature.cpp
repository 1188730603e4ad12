#include "runtime/skeleton/armature.h"

#include <algorithm>
#include <cmath>

#include "runtime/skeleton/skeleton_clock.h"

namespace rt {

namespace {

// The value of a timeline at a frame: linear between the keys around it,
// held before the first key and after the last.
skeleton_key sample(const std::vector<skeleton_key>& in_keys, double in_frame) {
    if (in_frame <= in_keys.front().frame) return in_keys.front();
    if (in_frame >= in_keys.back().frame) return in_keys.back();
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

const std::string NO_ANIMATION;

}  // namespace

armature::armature(std::shared_ptr<const skeleton_data> in_data, const skeleton_armature_data& in_armature,
                   std::shared_ptr<texture_atlas> in_atlas)
    : data_(std::move(in_data)), armature_(&in_armature), atlas_(std::move(in_atlas)) {
    bones_.reserve(armature_->bones.size());
    for (auto& b : armature_->bones) bones_.emplace_back(b);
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
    apply_pose(0);
    // An armature not owned by a shared_ptr is only moved by hand.
    if (auto self = std::static_pointer_cast<armature>(weak_from_this().lock())) skeleton_clock::main().add(self);
}

void armature::stop() {
    playing_ = false;
    skeleton_clock::main().remove(this);
}

const std::string& armature::current_animation() const { return animation_ ? animation_->name : NO_ANIMATION; }

void armature::set_time_scale(double in_scale) { time_scale_ = in_scale > 0 ? in_scale : 0; }

armature_bone* armature::bone(const std::string& in_name) {
    int index = armature_->bone_index(in_name);
    return index < 0 ? nullptr : &bones_[index];
}

void armature::set_bone_display(const std::string& in_bone, std::shared_ptr<image> in_display) {
    auto* b = bone(in_bone);
    if (!b) return;
    b->replaced_ = true;
    if (in_display && in_display == b->display_) return;
    attach(*b, std::move(in_display));
    place(*b);
}

void armature::advance_sec(double in_seconds) {
    if (!playing_ || !animation_) return;
    time_ += std::max(0.0, in_seconds) * time_scale_;
    double length = animation_->duration / AUTHORED_FPS;
    bool completed = false;
    if (animation_->loop) {
        time_ = length > 0 ? std::fmod(time_, length) : 0;
    } else if (time_ >= length) {
        time_ = length;
        completed = true;
    }
    apply_pose(time_ * AUTHORED_FPS);
    if (!completed) return;
    stop();
    // The listener may play again or drop this armature; nothing is touched after.
    dispatch_event(display_events::COMPLETE);
}

display_object* armature::hit_test(const point& in_local) {
    return container::hit_test(in_local) ? this : nullptr;
}

void armature::dispose() {
    stop();
    for (auto& b : bones_) b.display_.reset();
    container::dispose();
}

void armature::apply_pose(double in_frame) {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        auto& b = bones_[i];
        auto& setup = armature_->bones[i];
        double x = setup.x, y = setup.y, r = setup.rotation, sx = setup.scale_x, sy = setup.scale_y;
        const skeleton_display* shown = &setup.display;
        if (animation_) {
            auto& line = animation_->timelines[i];
            if (!line.translate.empty()) {
                auto k = sample(line.translate, in_frame);
                x += k.x;
                y += k.y;
            }
            if (!line.rotate.empty()) r += sample(line.rotate, in_frame).x;
            if (!line.scale.empty()) {
                auto k = sample(line.scale, in_frame);
                sx *= k.x;
                sy *= k.y;
            }
            for (auto& k : animation_->displays[i]) {
                if (k.frame > in_frame) break;
                shown = &k.display;
            }
        }
        b.x_ = x;
        b.y_ = y;
        b.rotation_ = r;
        b.scale_x_ = sx;
        b.scale_y_ = sy;
        matrix2d local = pose_matrix(x, y, r, sx, sy);
        b.global_ = setup.parent >= 0 ? bones_[setup.parent].global_ * local : local;
        if (!b.replaced_) show(b, *shown);
        place(b);
    }
}

void armature::show(armature_bone& in_bone, const skeleton_display& in_display) {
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
        remove_child(old.get());
        old->dispose();
    }
    in_bone.display_ = std::move(in_display);
    if (!in_bone.display_) return;
    // Just above the part of the nearest earlier bone that shows one.
    int index = 0;
    for (auto* b = &in_bone; b != bones_.data();) {
        --b;
        if (b->display_ && b->display_->parent() == this) {
            index = child_index(b->display_.get()) + 1;
            break;
        }
    }
    add_child_at(in_bone.display_, index);
    in_bone.display_->set_visible(in_bone.visible_);
}

void armature::place(armature_bone& in_bone) {
    auto& part = in_bone.display_;
    if (!part) return;
    const matrix2d& m = in_bone.global_;
    double sx = std::hypot(m.a, m.b);
    part->set_position(m.tx, m.ty);
    part->set_rotation(sx == 0 ? 0 : std::atan2(m.b, m.a) * 180.0 / M_PI);
    part->set_scale_x(sx);
    part->set_scale_y(sx == 0 ? 0 : (m.a * m.d - m.b * m.c) / sx);
}

}  // namespace rt
