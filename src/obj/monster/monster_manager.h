#pragma once
// The random enemies of the chapter being run: which are still to come and
// how many new rows to wait before the next is due. When one is due it
// raises "show_enemy" {type, data}, and the game screen decides what the
// enemy becomes; until the screen calls remove_appear_vec, every new row
// asks again with a fresh pick.
#include <cstdint>
#include <optional>
#include <vector>

#include "obj/monster/sickle_additional_data.h"
#include "runtime/events/event_dispatcher.h"

namespace stages::game::chapter {
class chapter_obstacle_data;
}
namespace stages::game::tile {
class tile_list;
}

namespace obj::monster {

class monster_data;

class monster_manager : public rt::event_dispatcher {
    struct guard {};

public:
    static constexpr const char* SHOW_ENEMY = "show_enemy";
    static constexpr const char* KEY_TYPE = "type";
    static constexpr const char* KEY_DATA = "data";
    // The rows between two random enemies: 10 to 19.
    static constexpr std::uint32_t DISTANCE_MIN = 10;
    static constexpr std::uint32_t DISTANCE_RANGE = 10;

    // What "show_enemy" carries, read back by its listener.
    struct show_enemy {
        std::uint32_t type = 0;
        const monster_data* data = nullptr;
    };
    static show_enemy read_show_enemy(const rt::event& in_event);

    explicit monster_manager(guard) {}
    static monster_manager& getInstance();

    // A new run: no enemies to come, no pick, a new countdown.
    bool reset();
    // A new chapter: no enemies to come, no pick; the countdown goes on.
    bool reset_appear_vec();
    // Draws in_max_count enemies from the chapter's weighted entries, with
    // putting back; false for no entries or nothing drawn.
    bool set_appear_vec(const std::vector<stages::game::chapter::chapter_obstacle_data>* in_entries,
                        std::uint32_t in_max_count);
    // One new row: counts down, or once the countdown is out picks an
    // enemy and raises "show_enemy".
    bool select_appear();
    bool dispatch_show_enemy(std::uint32_t in_type);
    // The due enemy was handled: it leaves the list and a new countdown starts.
    bool remove_appear_vec();
    std::optional<sickle_additional_data> make_additional_data_for_sickle(
        stages::game::tile::tile_list* in_tile_list) const;

    const std::vector<std::uint32_t>& appear_vec() const { return appear_vec_; }
    std::uint32_t appear_distance() const { return appear_distance_; }
    std::int32_t select_appear_index() const { return select_appear_index_; }

private:
    void draw_appear_distance();

    std::vector<std::uint32_t> appear_vec_;
    std::uint32_t appear_distance_ = 0;
    std::int32_t select_appear_index_ = -1;
};

}  // namespace obj::monster
