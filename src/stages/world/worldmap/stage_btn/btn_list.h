#pragma once
// The stage buttons of one world's map. Its build (which the map asks for
// once it is on the display) gives every stage of the world its global
// level (running on after the maps built before it) and a button at the
// world-map table's position for its ordinal, or on a grid past the
// table's end; and it answers whether a stage may be entered. It draws in
// two passes, every plate and figure of the world before any level, and the
// levels share one text sheet: the world's buttons are two draw calls, not
// two a button. (Buttons do not overlap, so the picture is the same.)
#include <cstdint>
#include <memory>
#include <vector>

#include "logic/util/position.h"
#include "runtime/display/container.h"
#include "runtime/text/text_sheet.h"

namespace logic::friend_ {
class friend_data;
}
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

    // The buttons and the levels; nothing once cleared.
    void build();
    // Every button's parts made and its level drawn, ahead of the refresh.
    void prepare();

    std::shared_ptr<stage_btn> get_btn(std::int32_t in_stage_index) const;
    bool check_enable_enter(std::uint32_t in_stage_index) const;
    // Every button's friends' faces folded; true.
    bool fold_friend_info();
    bool reset_friend_info();
    // The friend's face at the button of their stage level and depth;
    // false when this world has none (there are no further-depth buttons).
    bool add_friend_info(const logic::friend_::friend_data* in_data);
    bool refresh();
    void show() { set_visible(true); }
    void hide(bool in_is_hide_btn);
    bool clear();

    map::map_abstract* owner() const { return owner_; }
    std::int32_t world_index() const { return static_cast<std::int32_t>(world_index_); }
    std::uint32_t last_level() const { return static_cast<std::uint32_t>(normal_stage_data_.size()); }
    const std::vector<std::shared_ptr<stage_btn>>& buttons() const { return normal_stage_data_; }

    void render(rt::painter& in_painter, const rt::matrix2d& in_to_px, float in_alpha) override;
    // The pass the list draws: outside its render a button draws whole.
    enum class pass { none, plates, levels };
    pass drawing() const { return drawing_; }
    // The sheet of the levels of the world's buttons.
    const std::shared_ptr<rt::text_sheet>& level_sheet() const { return level_sheet_; }

    // A button's place for ordinal k, in the list's coordinates.
    static logic::util::position grid_pos(std::uint32_t in_ordinal, std::uint32_t in_max_normal_stage);

private:
    map::map_abstract* owner_;
    const logic::worldmap::worldmap_data* worldmap_data_ = nullptr;
    std::uint32_t world_index_;
    std::uint32_t last_map_level_ = 0;
    std::vector<std::shared_ptr<stage_btn>> normal_stage_data_;
    // Further stages of a level already used; no button is ever put here.
    std::vector<std::shared_ptr<stage_btn>> bonus_stage_data_;
    std::shared_ptr<rt::text_sheet> level_sheet_;
    pass drawing_ = pass::none;
};

}  // namespace stages::world::worldmap::stage_btn
