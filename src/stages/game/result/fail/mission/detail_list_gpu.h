#pragma once
// The fail form's check list: up to three rows, the stage's tile targets
// (in tile stages) then the one-star score, each against the player's
// result. Rows beyond the third are dropped.
#include <array>
#include <memory>

#include "runtime/display/container.h"
#include "stages/game/result/fail/mission/detail_gpu.h"

namespace logic::game {
class game_end_data;
}  // namespace logic::game
namespace stages::game {
class game_data;
}  // namespace stages::game

namespace stages::game::result::fail::mission {

class detail_list_gpu : public rt::container {
public:
    static constexpr std::size_t ROW_COUNT = 3;

    detail_list_gpu();

    // False when a record is missing.
    bool set_info(const game_data* in_game_data, const logic::game::game_end_data* in_game_end_data);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool clear();

    const std::array<std::shared_ptr<detail_gpu>, ROW_COUNT>& rows() const { return rows_; }
    std::size_t visible_count() const;

private:
    void fill_next(int in_type, double in_my_value, double in_target_value, std::uint32_t in_tile_index = 0);

    std::array<std::shared_ptr<detail_gpu>, ROW_COUNT> rows_;
    std::size_t next_row_ = 0;
};

}  // namespace stages::game::result::fail::mission
