/*
 * Turns rows of the dress tables into pictures on the bones of one armature set. A full set index
 * leads to its piece indices, a piece to its texture entries, and an entry's bone type to a bone
 * name and a folder; the joined path ends in set_texture(), the one place here that changes a
 * bone. head_index_ ties dressing to faces: set_equip() records the worn head piece,
 * reset_texture() forgets it and set_emotion() picks the face by it. The armature set is held
 * weakly and locked anew for each use, so the figure does not keep its view alive.
 */
#include "ui/figure/body.h"

#include <exception>
#include <set>

#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/local_data.h"
#include "logic/log/log.h"
#include "runtime/skeleton/armature.h"
#include "ui/figure/figure_enum.h"
#include "ui/util/skeleton/armature_set.h"

namespace ui::figure {

namespace {

using logic::dress_room::dress_room_data;
using full_set_manager = logic::dress_room::full_set::full_set_manager;

struct default_part {
    const char* bone;
    const char* path;  // "" hides the bone
};

// The heroine's own look, in the order it is put on.
constexpr default_part DEFAULT_LOOK[] = {
    {figure_enum::BONE_HEAD, "f_head/Head_s"},
    {figure_enum::BONE_BODY, "f_body/body"},
    {figure_enum::BONE_CAPE, ""},
    {figure_enum::BONE_LEFT_HAND, "f_left_hand/left_hand"},
    {figure_enum::BONE_LEFT_HAND_OBJECT, "f_left_object/left_object_light"},
    {figure_enum::BONE_LEFT_HAND_OBJECT2, "f_left_object/light"},
    {figure_enum::BONE_RIGHT_HAND, "f_right_hand/right_hand"},
    {figure_enum::BONE_STICK, "f_stick/stick"},
    {figure_enum::BONE_MUFFLER, ""},
};

// The plain faces, by emotion.
constexpr const char* PLAIN_FACES[] = {"Head_s", "head_normal_help", "head_normal_sad", "head_normal_surp"};

// The folder goes in front of an entry's texture name. Both hand objects share one folder, though
// they are separate bones. An unknown type gives nullptr, which callers must test before joining
// the path.
const char* folder_of(std::uint32_t in_bone_type) {
    switch (in_bone_type) {
        case figure_enum::BONE_TYPE_HEAD: return figure_enum::FOLDER_HEAD;
        case figure_enum::BONE_TYPE_MUFFLER: return figure_enum::FOLDER_MUFFLER;
        case figure_enum::BONE_TYPE_STICK: return figure_enum::FOLDER_STICK;
        case figure_enum::BONE_TYPE_BODY: return figure_enum::FOLDER_BODY;
        case figure_enum::BONE_TYPE_CAPE: return figure_enum::FOLDER_CAPE;
        case figure_enum::BONE_TYPE_LEFT_HAND: return figure_enum::FOLDER_LEFT_HAND;
        case figure_enum::BONE_TYPE_LEFT_HAND_OBJECT:
        case figure_enum::BONE_TYPE_LEFT_HAND_OBJECT2: return figure_enum::FOLDER_LEFT_HAND_OBJECT;
        case figure_enum::BONE_TYPE_RIGHT_HAND: return figure_enum::FOLDER_RIGHT_HAND;
        default: return nullptr;
    }
}

// A set without pieces counts as a missing one, so callers need only the null test.
const logic::dress_room::full_set::data::full_set_data* full_set(std::int64_t in_index) {
    const auto* set = logic::dress_room::full_set::data::local_data::getInstance().get_data_using_index(in_index);
    return set && !set->dress_index_vec().empty() ? set : nullptr;
}

}  // namespace

body::body(const std::shared_ptr<ui::util::skeleton::armature_set>& in_armature_set,
           common_lib::skeleton_loader::skeleton_factory& in_factory)
    : armature_set_(in_armature_set), factory_(&in_factory) {
    refresh_texture(full_set_manager::getInstance().equip_full_set_index());
    set_idle_ani();
    // The handler captures this, so the subscription is kept as a member: resetting it in
    // remove_refresh_events() or clear() ends the following.
    refresh_listener_ = full_set_manager::getInstance().add_listener(
        full_set_manager::EVENT_REFRESH,
        [this](rt::event& in_event) { refresh_texture(in_event.data[full_set_manager::KEY_INDEX].as_int()); });
    // This is what brings the figure back after set_attack_ani(): "Attack" ends, the event arrives
    // and "Normal" starts. It stays in force after remove_refresh_events(); only clear() resets it
    // early.
    complete_listener_ = in_armature_set->add_listener(ui::util::skeleton::armature_base_set::EVENT_ANI_COMPLETE,
                                                       [this](rt::event&) { start(ANI_NORMAL); });
}

body::~body() = default;

void body::remove_refresh_events() { refresh_listener_.reset(); }

bool body::refresh_texture(std::int64_t in_full_set_index) {
    if (armature_set_.expired()) return false;
    // The reset comes before the lookup, so an unknown set still leaves the figure in the default
    // look although the answer is false. It also keeps pieces of the previous set from staying on
    // bones the new set does not dress.
    reset_texture();
    const auto* set = full_set(in_full_set_index);
    if (!set) return false;
    // A piece index the dress table lacks is skipped; the other pieces still go on and the result
    // is still true.
    for (const std::int32_t piece : set->dress_index_vec())
        if (const dress_room_data* data = logic::dress_room::local_data::getInstance().get_data_using_index(piece))
            set_equip(data);
    return true;
}

bool body::refresh_texture_part(std::uint32_t in_bone_type, std::int64_t in_full_set_index) {
    if (armature_set_.expired()) return false;
    // The plain stick goes back even when the call then fails. When the stick itself is asked for,
    // the set's own stick replaces it below.
    set_texture(figure_enum::BONE_STICK, "f_stick/stick");
    const auto* set = full_set(in_full_set_index);
    const char* folder = folder_of(in_bone_type);
    if (!set || !folder) return false;
    for (const std::int32_t piece : set->dress_index_vec()) {
        const dress_room_data* data = logic::dress_room::local_data::getInstance().get_data_using_index(piece);
        if (!data) continue;
        for (const auto& entry : data->tex_data_vec()) {
            if (entry.texture_name().empty() || in_bone_type != entry.bone_type()) continue;
            set_texture(figure_enum::get_bone_name(in_bone_type), folder + entry.texture_name());
            // True means that an entry was found; set_texture() may still have left the bone as it
            // was, for instance when the picture is already there.
            return true;
        }
    }
    return false;
}

bool body::set_equip(const dress_room_data* in_piece) {
    if (!in_piece || in_piece->tex_data_vec().empty()) return false;
    // A head piece's later entries are its faces: each bone type is put on
    // once, by its first entry.
    std::set<std::uint32_t> done;
    for (const auto& entry : in_piece->tex_data_vec()) {
        const std::uint32_t type = entry.bone_type();
        // The type is marked before the name is checked, so a first entry with an empty name uses
        // up its type too. With entries of types 0, 0 and 3, the first 0 and the 3 are put on and
        // the second 0 is skipped.
        if (!done.insert(type).second) continue;
        const char* folder = folder_of(type);
        if (entry.texture_name().empty() || !folder) continue;
        // Remembered so that set_emotion() takes its faces from this piece instead of the plain
        // ones.
        if (figure_enum::BONE_TYPE_HEAD == type) head_index_ = static_cast<std::int32_t>(in_piece->index());
        set_texture(figure_enum::get_bone_name(type), folder + entry.texture_name());
        if (figure_enum::BONE_TYPE_BODY == type || figure_enum::BONE_TYPE_CAPE == type || figure_enum::BONE_TYPE_MUFFLER == type)
            set_trunk_companions(*in_piece, type);
    }
    return true;
}

// Keeps two costumes from mixing on the trunk. For a piece with only a cape, the cape is skipped
// as its own type, the body and both hands get the plain pictures, and the muffler and both hand
// objects are hidden. Head and stick are not touched.
void body::set_trunk_companions(const dress_room_data& in_piece, std::uint32_t in_own) {
    struct companion {
        std::uint32_t type;
        const char* path;
    };
    // The body goes back to the heroine's own when a cape or muffler is
    // put on; the other trunk bones and the hand objects are cleared.
    const companion companions[] = {
        {figure_enum::BONE_TYPE_BODY, "f_body/body"},
        {figure_enum::BONE_TYPE_CAPE, ""},
        {figure_enum::BONE_TYPE_MUFFLER, ""},
        {figure_enum::BONE_TYPE_LEFT_HAND, "f_left_hand/left_hand"},
        {figure_enum::BONE_TYPE_RIGHT_HAND, "f_right_hand/right_hand"},
        {figure_enum::BONE_TYPE_LEFT_HAND_OBJECT, ""},
        {figure_enum::BONE_TYPE_LEFT_HAND_OBJECT2, ""},
    };
    for (const companion& other : companions) {
        // Bones the piece dresses itself are left alone, so it does not matter whether their
        // entries come before or after the trunk entry in the piece.
        if (in_own == other.type || in_piece.has_texture(other.type)) continue;
        set_texture(figure_enum::get_bone_name(other.type), other.path);
    }
}

// With no head piece worn, the emotion is an index into the plain faces: 2 gives
// "f_head/head_normal_sad", and a number of 4 or more falls back to the first face. With a head
// piece worn, a missing face leaves the present one and returns false.
bool body::set_emotion(std::uint32_t in_emotion) {
    if (-1 == head_index_) {
        const char* face = in_emotion < std::size(PLAIN_FACES) ? PLAIN_FACES[in_emotion] : PLAIN_FACES[0];
        set_texture(figure_enum::BONE_HEAD, std::string(figure_enum::FOLDER_HEAD) + face);
        return true;
    }
    const dress_room_data* head = logic::dress_room::local_data::getInstance().get_data_using_index(head_index_);
    if (!head) return false;
    const auto* face = head->get_texture_data(in_emotion);
    if (!face) return false;
    set_texture(figure_enum::BONE_HEAD, figure_enum::FOLDER_HEAD + face->texture_name());
    return true;
}

bool body::reset_texture() {
    // From here on set_emotion() uses the plain faces again, until set_equip() puts on another
    // head piece.
    head_index_ = -1;
    for (const default_part& part : DEFAULT_LOOK) set_texture(part.bone, part.path);
    return true;
}

// False covers both failure and nothing to do: no view, no bone, no picture, the same picture
// already shown, or an exception, which is logged and goes no further. Hiding a bone returns true
// and leaves its picture in place.
bool body::set_texture(const std::string& in_bone_name, const std::string& in_texture_path) {
    try {
        auto set = armature_set_.lock();
        if (!set || !set->armature()) return false;
        rt::armature& armature = *set->armature();
        rt::armature_bone* bone = armature.bone(in_bone_name);
        if (!bone) return false;
        if (in_texture_path.empty()) {
            bone->set_visible(false);
            return true;
        }
        // Must come before the comparison below. A hidden bone keeps its old picture, so putting
        // that same picture back on ends in the early return and would otherwise leave the bone
        // invisible.
        bone->set_visible(true);
        auto part = factory_->make_image(set->armature_name(), PART_PREFIX + in_texture_path);
        if (!part) return false;
        if (bone->display() && bone->display()->get_texture() == part->get_texture()) return false;
        // The bone's old picture is disposed as it is replaced.
        armature.set_bone_display(in_bone_name, std::move(part));
        return true;
    } catch (const std::exception& in_error) {
        logic::log::log::getInstance().print_trace(TAG, std::string("error : ") + in_error.what());
        return false;
    }
}

bool body::start(const std::string& in_ani_name) {
    auto set = armature_set_.lock();
    return set && set->start(in_ani_name);
}

bool body::stop() {
    auto set = armature_set_.lock();
    return set && set->stop();
}

// The result is true even when the view is gone and start() did nothing; the same holds for
// set_attack_ani().
bool body::set_idle_ani() {
    start(ANI_NORMAL);
    return true;
}

bool body::set_attack_ani() {
    start(ANI_ATTACK);
    return true;
}

// Ends the use of the figure. With the armature set released, set_texture() returns before it
// reaches factory_, so the null pointer is not used.
void body::clear() {
    refresh_listener_.reset();
    complete_listener_.reset();
    armature_set_.reset();
    factory_ = nullptr;
}

}  // namespace ui::figure
