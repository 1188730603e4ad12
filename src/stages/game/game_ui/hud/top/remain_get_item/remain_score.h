#pragma once
// The score target: the points still missing to the stage's first star,
// cut to tens, with a star that lights once the score reaches it.
#include <cstdint>

#include "stages/game/game_ui/hud/top/remain_get_item/remain_target.h"

namespace stages::game::game_ui::hud::top::remain_get_item {

class remain_score : public remain_target {
public:
    static constexpr double LIGHT_FADE = 1;
    static constexpr double LIGHT_HOLD = 0.1;

    explicit remain_score(std::uint32_t in_target_score);
    ~remain_score() override;
    bool set_current_score(std::uint32_t in_score);
    std::uint32_t target_score() const { return target_score_; }
    const rt::image* star() const { return star_.get(); }
    const rt::image* light() const { return light_.get(); }
    void clear() override;

private:
    void light_star();

    std::uint32_t target_score_;
    std::shared_ptr<rt::image> star_;
    std::shared_ptr<rt::image> light_;
    std::shared_ptr<rt::tween> light_tween_;
};

}  // namespace stages::game::game_ui::hud::top::remain_get_item
