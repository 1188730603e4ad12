#pragma once
// One tile target: the tile's still picture and how many are still to be
// collected, with a check mark once the stage's count is reached. It has a
// normal and a compact form (for more than two targets).
#include <cstdint>

#include "logic/tile/tile_enum.h"
#include "runtime/core/liveness.h"
#include "runtime/events/event_dispatcher.h"
#include "stages/game/game_ui/hud/top/remain_get_item/remain_target.h"

namespace stages::game::game_ui::hud::top::remain_get_item {

class remain_get_item : public remain_target {
public:
    static constexpr double NORMAL_PICTURE_SIZE = 52;
    static constexpr double MANY_PICTURE_SIZE = 44;
    static constexpr double NORMAL_TEXT_SIZE = 26;
    static constexpr double MANY_TEXT_SIZE = 20;

    remain_get_item(logic::tile::tile_index in_index, std::uint32_t in_target_count);
    bool add_tile_count(std::uint32_t in_added);
    void set_pos_normal();
    void set_pos_many();
    logic::tile::tile_index tile_index() const { return tile_index_; }
    std::uint32_t current_count() const { return current_count_; }
    std::uint32_t target_count() const { return target_count_; }
    const rt::image* tile_picture() const { return picture_.get(); }
    void clear() override;

private:
    void on_added();
    void refresh_text();
    void place_picture();

    logic::tile::tile_index tile_index_;
    std::uint32_t target_count_;
    std::uint32_t current_count_ = 0;
    bool is_many_ = false;
    std::shared_ptr<rt::image> picture_;
    rt::subscription added_;
    rt::liveness alive_;
};

}  // namespace stages::game::game_ui::hud::top::remain_get_item
