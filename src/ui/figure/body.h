#pragma once
// Dresses one skeleton view of the heroine: puts the costume pictures of
// the dress tables on her bones, in the equipped full set from the start
// and again whenever the equipped set changes, until its owner asks it to
// stop following and dresses the figure piece by piece itself. It also
// swaps her face and returns every finished animation to "Normal".
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/events/event_dispatcher.h"

namespace common_lib::skeleton_loader {
class skeleton_factory;
}
namespace logic::dress_room {
class dress_room_data;
}
namespace ui::util::skeleton {
class armature_set;
}

namespace ui::figure {

class body {
public:
    static constexpr const char* TAG = "body";
    static constexpr const char* ANI_NORMAL = "Normal";
    static constexpr const char* ANI_ATTACK = "Attack";
    static constexpr const char* PART_PREFIX = "parts/";

    // Dresses the figure in the equipped set, starts "Normal" and follows
    // the equipped set from now on. The armature set is the view's.
    body(const std::shared_ptr<ui::util::skeleton::armature_set>& in_armature_set,
         common_lib::skeleton_loader::skeleton_factory& in_factory);
    ~body();
    body(const body&) = delete;
    body& operator=(const body&) = delete;

    // No longer follows the equipped set.
    void remove_refresh_events();
    // The default look, then the set's pieces in order (head, body, stick);
    // false for a set the table lacks or one without pieces.
    bool refresh_texture(std::int64_t in_full_set_index);
    // The plain stick, then the set's first entry of that bone type; false
    // when the set has none.
    bool refresh_texture_part(std::uint32_t in_bone_type, std::int64_t in_full_set_index);
    // Puts a piece on: each bone type once, in the piece's order; a trunk
    // piece (body, cape, muffler) also clears what another costume left on
    // the other trunk bones and the hands. False for no piece or one
    // without textures.
    bool set_equip(const logic::dress_room::dress_room_data* in_piece);
    // The face of an emotion, plain or of the worn head piece; false when
    // the worn head has no such face.
    bool set_emotion(std::uint32_t in_emotion);
    // The heroine's own look; true.
    bool reset_texture();
    // Shows "parts/" + path on the bone ("" hides it); false when the bone,
    // the picture or a change is missing.
    bool set_texture(const std::string& in_bone_name, const std::string& in_texture_path);
    bool start(const std::string& in_ani_name);
    bool stop();
    bool set_idle_ani();
    bool set_attack_ani();
    void clear();

    std::int32_t head_index() const { return head_index_; }

private:
    // A trunk piece's companions: the other trunk bones and the hands.
    void set_trunk_companions(const logic::dress_room::dress_room_data& in_piece, std::uint32_t in_own);

    std::weak_ptr<ui::util::skeleton::armature_set> armature_set_;
    common_lib::skeleton_loader::skeleton_factory* factory_;
    std::int32_t head_index_ = -1;
    rt::subscription refresh_listener_;
    rt::subscription complete_listener_;
};

}  // namespace ui::figure
