#pragma once
// The run controller as the board, the figures and the HUD ask it which
// play mode the run is in; they are built and tested before the controller
// itself, which implements it.
#include <cstdint>
#include <map>
#include <optional>

namespace stages::game {

class ibrain {
public:
    // Per creature tile index (its number), in how many of the stage's
    // chapters it may appear.
    using tile_count_dic = std::map<std::uint32_t, std::uint32_t>;

    // Play or start.
    virtual bool is_normal_mode() = 0;
    // Fever start, fever or fever brake.
    virtual bool is_fever_mode() = 0;
    virtual bool is_struggle_mode() = 0;
    // The board races ahead after it thinned out.
    virtual bool is_fastup_mode() = 0;
    // The board is swept clear at a run's end or a mission's.
    virtual bool is_tile_breaker_mode() = 0;
    // The board stands still for a booster, a tile or a shield.
    virtual bool is_time_stop_mode() = 0;
    // One of the run's ready states, before play starts.
    virtual bool is_ready_mode() = 0;
    // The player may move tiles now.
    virtual bool is_enable_tile_move_mode() = 0;
    // The heroine may change column now.
    virtual bool is_enable_hero_move_mode() = 0;
    // Coins near the heroine fly to her now.
    virtual bool is_enable_hero_absorb_coin_mode() = 0;
    // The board halts before a guide tile until the player clears the way.
    virtual bool is_stop_near_guide_mode() = 0;
    // A booster of the item bar may be used now: play, start, struggle,
    // the guide stop or a time stop.
    virtual bool is_enable_use_item_mode() = 0;
    // The run has ended: no effect is played any more.
    virtual bool is_end_mode() = 0;
    // The result decision is current: the run waits under its result screens.
    virtual bool is_result_mode() = 0;
    // Play is over: any state from the run's end on (the goal slide, the
    // chaser's lunge, the end walks, the gift box and reward steps, the wait
    // for the new-item popup, the fail banner and the result decision).
    virtual bool is_run_over_mode() = 0;
    // Rows left in the current chapter.
    virtual std::uint32_t calc_current_chapter_remain_dist() = 0;
    // A magic dice is owed to the next row.
    virtual bool check_need_make_magic_dice() = 0;
    // None without a current stage.
    virtual std::optional<tile_count_dic> get_enable_tile_count_dic() const = 0;

protected:
    // Virtual, so that the brain implementing it has a virtual destructor too.
    virtual ~ibrain() = default;
};

}  // namespace stages::game
