/*
 * Turns skeleton JSON text into a checked, read-only tree of armatures, bones and animations.
 * Parsing runs top down from the document through each armature to its animations, and small
 * helpers pull typed fields out of the JSON objects. The first rule broken throws, which abandons
 * the whole tree, and parse() turns that into a null result with a message. Names are resolved to
 * bone indices on the way, so a bone's parent and its timelines are reached by position
 * afterwards. The lookups by name scan in listed order.
 */
#include "runtime/skeleton/skeleton_data.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace rt {

namespace {

using json = nlohmann::json;

struct bad_data : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An absent key and an explicit null both give the default; another type is refused, not
// converted, so the text "3" throws where the number 3 passes.
double number_or(const json& in_obj, const char* in_key, double in_default) {
    auto it = in_obj.find(in_key);
    if (it == in_obj.end() || it->is_null()) return in_default;
    if (!it->is_number()) throw bad_data(std::string("\"") + in_key + "\" is not a number");
    return it->get<double>();
}

std::string text_or(const json& in_obj, const char* in_key, const std::string& in_default = {}) {
    auto it = in_obj.find(in_key);
    if (it == in_obj.end() || it->is_null()) return in_default;
    if (!it->is_string()) throw bad_data(std::string("\"") + in_key + "\" is not a text");
    return it->get<std::string>();
}

// Returns a reference into the document, so the fallback has to be a static: a local empty list
// would be gone before the caller's loop ran over it.
const json& list_or_empty(const json& in_obj, const char* in_key) {
    static const json EMPTY = json::array();
    auto it = in_obj.find(in_key);
    if (it == in_obj.end() || it->is_null()) return EMPTY;
    if (!it->is_array()) throw bad_data(std::string("\"") + in_key + "\" is not a list");
    return *it;
}

// Hands its argument back so the check can wrap a value inside another call. The helpers look keys
// up with find(), which finds nothing in a non-object, so without this check a stray number would
// pass as an object with every field missing.
const json& object(const json& in_v, const char* in_what) {
    if (!in_v.is_object()) throw bad_data(std::string(in_what) + " is not an object");
    return in_v;
}

double frame_of(const json& in_key) {
    auto it = in_key.find("frame");
    if (it == in_key.end() || !it->is_number()) throw bad_data("a key without a frame");
    double f = it->get<double>();
    if (f < 0) throw bad_data("a key before frame 0");
    return f;
}

// A pivot is set only when its key is present, because an unset one means the picture's centre
// while 0 is a real position.
skeleton_display display_of(const json& in_obj) {
    skeleton_display d;
    d.texture = text_or(in_obj, "texture");
    if (in_obj.contains("pivot_x")) d.pivot_x = number_or(in_obj, "pivot_x", 0);
    if (in_obj.contains("pivot_y")) d.pivot_y = number_or(in_obj, "pivot_y", 0);
    return d;
}

// A null in_y marks a one-value timeline: rotate keys carry their angle in x and leave y at 0. The
// default is the value that changes nothing, 0 for offsets and angles and 1 for scale, so a scale
// key giving only x = 2 becomes (2, 1).
std::vector<skeleton_key> keys_of(const json& in_timeline, const char* in_kind, const char* in_x, const char* in_y,
                                  double in_default) {
    std::vector<skeleton_key> keys;
    for (auto& k : list_or_empty(in_timeline, in_kind)) {
        object(k, "a key");
        keys.push_back({frame_of(k), number_or(k, in_x, in_default), in_y ? number_or(k, in_y, in_default) : 0});
    }
    // Stable, so keys sharing a frame keep their listed order.
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
    return keys;
}

// The index is valid for the per-bone lists of an animation, which are sized from the same bones.
// A missing name reads as empty and ends as unknown, since armature_of() accepts no unnamed bone.
int bone_named(const skeleton_armature_data& in_arm, const json& in_obj) {
    std::string name = text_or(in_obj, "bone");
    int index = in_arm.bone_index(name);
    if (index < 0) throw bad_data("unknown bone \"" + name + "\"");
    return index;
}

skeleton_animation_data animation_of(const skeleton_armature_data& in_arm, const json& in_obj) {
    object(in_obj, "an animation");
    skeleton_animation_data anim;
    anim.name = text_or(in_obj, "name");
    auto loop = in_obj.find("loop");
    if (loop != in_obj.end() && !loop->is_null()) {
        if (!loop->is_boolean()) throw bad_data("\"loop\" is not true or false");
        anim.loop = loop->get<bool>();
    }
    // Sized before any key is read, so bone indices can be used directly and bones without keys
    // still have their empty slot.
    anim.timelines.resize(in_arm.bones.size());
    anim.displays.resize(in_arm.bones.size());
    double last_frame = 0;
    for (auto& t : list_or_empty(in_obj, "timelines")) {
        object(t, "a timeline");
        auto& line = anim.timelines[bone_named(in_arm, t)];
        line.translate = keys_of(t, "translate", "x", "y", 0);
        line.rotate = keys_of(t, "rotate", "angle", nullptr, 0);
        line.scale = keys_of(t, "scale", "x", "y", 1);
        // The lists are sorted by now, so the back key holds the greatest frame.
        for (auto* keys : {&line.translate, &line.rotate, &line.scale})
            if (!keys->empty()) last_frame = std::max(last_frame, keys->back().frame);
    }
    for (auto& k : list_or_empty(in_obj, "displays")) {
        object(k, "a display key");
        double frame = frame_of(k);
        anim.displays[bone_named(in_arm, k)].push_back({frame, display_of(k)});
        last_frame = std::max(last_frame, frame);
    }
    // Display keys of one bone may be scattered through the list, so they are sorted only once all
    // are gathered.
    for (auto& keys : anim.displays)
        std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
    // Without a duration the animation ends on its last key: keys at 0, 12 and 20 give 20, and no
    // keys give 0. A given duration wins, even when shorter than the keys.
    anim.duration = number_or(in_obj, "duration", last_frame);
    if (anim.duration < 0) throw bad_data("animation \"" + anim.name + "\" has a negative duration");
    return anim;
}

skeleton_armature_data armature_of(const json& in_obj) {
    object(in_obj, "an armature");
    skeleton_armature_data arm;
    arm.name = text_or(in_obj, "name");
    if (arm.name.empty()) throw bad_data("an armature without a name");
    for (auto& b : list_or_empty(in_obj, "bones")) {
        object(b, "a bone");
        skeleton_bone_data bone;
        bone.name = text_or(b, "name");
        if (bone.name.empty()) throw bad_data("a bone without a name");
        if (arm.bone_index(bone.name) >= 0) throw bad_data("bone \"" + bone.name + "\" is listed twice");
        std::string parent = text_or(b, "parent");
        if (!parent.empty()) {
            // Searches only the bones stored so far, so a parent's index is always below its
            // child's. A bone naming itself or a later one is refused, which also rules out
            // cycles.
            bone.parent = arm.bone_index(parent);
            if (bone.parent < 0) throw bad_data("bone \"" + bone.name + "\" names a parent not listed before it");
        }
        bone.x = number_or(b, "x", 0);
        bone.y = number_or(b, "y", 0);
        bone.rotation = number_or(b, "rotation", 0);
        bone.scale_x = number_or(b, "scale_x", 1);
        bone.scale_y = number_or(b, "scale_y", 1);
        auto d = b.find("display");
        if (d != b.end() && !d->is_null()) bone.display = display_of(object(*d, "a display"));
        arm.bones.push_back(std::move(bone));
    }
    // Has to follow the bones, as animations size their lists and resolve names by them.
    for (auto& a : list_or_empty(in_obj, "animations")) arm.animations.push_back(animation_of(arm, a));
    return arm;
}

}  // namespace

int skeleton_armature_data::bone_index(const std::string& in_name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == in_name) return static_cast<int>(i);
    return -1;
}

// Points into this armature's own list, so it is good only while the data lives. Of animations
// sharing a name the first is found.
const skeleton_animation_data* skeleton_armature_data::animation(const std::string& in_name) const {
    for (auto& a : animations)
        if (a.name == in_name) return &a;
    return nullptr;
}

std::shared_ptr<const skeleton_data> skeleton_data::parse(const std::string& in_json, std::string* out_error) {
    try {
        json doc = json::parse(in_json);
        object(doc, "the skeleton");
        auto data = std::make_shared<skeleton_data>();
        data->name_ = text_or(doc, "name");
        if (data->name_.empty()) throw bad_data("the skeleton has no name");
        for (auto& a : list_or_empty(doc, "armatures")) data->armatures_.push_back(armature_of(a));
        return data;
    } catch (const std::exception& e) {
        if (out_error) *out_error = e.what();
        return nullptr;
    }
}

const skeleton_armature_data* skeleton_data::armature(const std::string& in_name) const {
    for (auto& a : armatures_)
        if (a.name == in_name) return &a;
    return nullptr;
}

}  // namespace rt
