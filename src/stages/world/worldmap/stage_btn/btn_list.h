#pragma once
// The stage buttons of one world's map. On first joining the display it
// gives every stage of the world its global level (running on after the
// maps built before it) and a button at the world-map table's position for
// its ordinal, or on a grid past the table's end; and it answers whether a
// stage may be entered.
#include <cstdint>
#include <memory>
#include <vector>

#include "logic/util/position.h"
#include "runtime/display/container.h"

namespace logic::worldmap {
class worldmap_data;
}

namespace stages::world::worldmap::map {
class map_abstract;
}

namespace stages::world::worldmap::stage_btn {

class stage_btn;

class btn_list : public rt::container {
public:
    static constexpr double GRID_X = 20;
    static constexpr double GRID_STEP = 100;
    static constexpr unsigned GRID_COLUMNS = 8;
    static constexpr double GRID_BOTTOM = 230;

    btn_list(map::map_abstract* in_owner, std::uint32_t in_world_index);
    ~btn_list() override;

    std::shared_ptr<stage_btn> get_btn(std::int32_t in_stage_index) const;
    bool check_enable_enter(std::uint32_t in_stage_index) const;
    bool refresh();
    void show() { set_visible(true); }
    void hide(bool in_is_hide_btn);
    bool clear();

    map::map_abstract* owner() const { return owner_; }
    std::int32_t world_index() const { return static_cast<std::int32_t>(world_index_); }
    std::uint32_t last_level() const { return static_cast<std::uint32_t>(normal_stage_data_.size()); }
    const std::vector<std::shared_ptr<stage_btn>>& buttons() const { return normal_stage_data_; }

    // A button's place for ordinal k, in the list's coordinates.
    static logic::util::position grid_pos(std::uint32_t in_ordinal, std::uint32_t in_max_normal_stage);

private:
    void build();

    map::map_abstract* owner_;
    const logic::worldmap::worldmap_data* worldmap_data_ = nullptr;
    std::uint32_t world_index_;
    std::uint32_t last_map_level_ = 0;
    std::vector<std::shared_ptr<stage_btn>> normal_stage_data_;
    // Further stages of a level already used; no button is ever put here.
    std::vector<std::shared_ptr<stage_btn>> bonus_stage_data_;
    rt::subscription added_;
};

}  // namespace stages::world::worldmap::stage_btn
