#pragma once
// The wall patterns of the chapter being run: which patterns are still to
// come, how many plain rows to wait before the next, and the running
// pattern, whose rows are handed to the row generator bottom row first.
// For every row handed out it also tells which guides, highlights and
// enemies belong to it and which enemies are due seven rows later.
#include <cstdint>
#include <optional>
#include <vector>

#include "obj/wall/wall_data.h"

namespace stages::game::chapter {
class chapter_obstacle_data;
}

namespace obj::wall {

class wall_manager {
    struct guard {};

public:
    // The gap that keeps any further pattern out of the chapter.
    static constexpr std::uint32_t NO_MORE_DISTANCE = 99999;
    static constexpr std::int32_t GAP_MIN = 3;
    static constexpr std::int32_t GAP_MAX = 13;

    explicit wall_manager(guard) {}
    static wall_manager& getInstance();

    bool reset_appear_vec();
    // Draws up to in_max_count patterns from the chapter's pool without
    // putting back; false when the pool gives nothing.
    bool set_appear_vec(const std::vector<stages::game::chapter::chapter_obstacle_data>* in_entries,
                        std::uint32_t in_max_count);
    void reset_current_type();
    bool reset();
    // Draws the plain rows before the next pattern; false when no pattern
    // fits in the rows left of the chapter.
    bool calc_appear_distance(std::uint32_t in_remain_rows);
    // Starts the next pattern when its gap has passed; true when one started.
    bool select_appear();
    // The next row of the running pattern, bottom first; none when none runs.
    std::optional<wall_row> get_row();
    // None when no pattern runs or it has no entry of that kind at all.
    std::optional<std::vector<guide_data>> get_current_row_guide_vec() const;
    std::optional<std::vector<highlight_data>> get_current_row_highlight_vec() const;
    std::optional<std::vector<monster_appear_data>> get_current_row_monster_vec() const;
    // The enemies of the row in_rows_ahead rows above the one just handed out.
    std::optional<std::vector<monster_appear_data>> get_in_front_of_monster_vec(std::int32_t in_rows_ahead) const;
    std::uint32_t item_count_in_appear_vec() const;
    std::int32_t current_type_length() const;

    const std::vector<std::int32_t>& appear_vec() const { return appear_vec_; }
    std::uint32_t appear_distance() const { return appear_distance_; }
    std::int32_t current_type_index() const { return current_index_; }

private:
    static bool in_lesson_order();
    template <class entry>
    std::optional<std::vector<entry>> entries_of_row(const std::vector<entry>& in_all, bool in_has,
                                                     std::int32_t in_row) const;

    std::vector<std::int32_t> appear_vec_;
    std::uint32_t appear_distance_ = 0;
    const wall_data* current_data_ = nullptr;
    std::int32_t current_index_ = -1;
    std::vector<wall_row> current_type_;
    bool has_guide_ = false;
    bool has_highlight_ = false;
    bool has_monster_ = false;
};

}  // namespace obj::wall
