#pragma once
// The parsed skeleton JSON (docs/skeleton.md): armatures of bones in
// drawing order, each bone's setup pose and part, and the animations with
// their keys in authored frames (24 a second). Read-only once parsed, so
// every armature built from it shares one copy.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// A part a bone shows; an empty texture name shows nothing. A missing pivot
// means the centre of the part's picture.
struct skeleton_display {
    std::string texture;
    std::optional<double> pivot_x;
    std::optional<double> pivot_y;
    bool operator==(const skeleton_display&) const = default;
};

struct skeleton_bone_data {
    std::string name;
    int parent = -1;  // index of a bone listed earlier, or -1 for a root bone
    double x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
    skeleton_display display;
};

// One key of a timeline. Rotate keys keep their angle in x.
struct skeleton_key {
    double frame = 0;
    double x = 0;
    double y = 0;
};

struct skeleton_timeline {
    std::vector<skeleton_key> translate, rotate, scale;  // each sorted by frame
};

struct skeleton_display_key {
    double frame = 0;
    skeleton_display display;
};

struct skeleton_animation_data {
    std::string name;
    bool loop = true;
    double duration = 0;  // frames
    // Indexed by bone; a bone without keys has an empty timeline or list.
    std::vector<skeleton_timeline> timelines;
    std::vector<std::vector<skeleton_display_key>> displays;  // each sorted by frame
};

struct skeleton_armature_data {
    std::string name;
    std::vector<skeleton_bone_data> bones;
    std::vector<skeleton_animation_data> animations;  // first = default

    int bone_index(const std::string& in_name) const;
    const skeleton_animation_data* animation(const std::string& in_name) const;
};

class skeleton_data {
public:
    // Null when the text is not valid skeleton data; in_error (if given)
    // then says why.
    static std::shared_ptr<const skeleton_data> parse(const std::string& in_json, std::string* out_error = nullptr);

    const std::string& name() const { return name_; }
    const std::vector<skeleton_armature_data>& armatures() const { return armatures_; }
    // Null when absent.
    const skeleton_armature_data* armature(const std::string& in_name) const;

private:
    std::string name_;
    std::vector<skeleton_armature_data> armatures_;
};

}  // namespace rt
