#pragma once
// The three star marks of the top bar and the stage's score thresholds for
// them. Stars only ever light during a run; a reset empties them again.
#include <array>
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"

namespace logic::stage_data::data {
class stage_data;
}

namespace stages::game::game_ui::hud::top::star {

class star;

class star_group : public rt::container {
public:
    static constexpr int STAR_COUNT = 3;
    static constexpr double SPACING = 46;
    static constexpr std::int32_t NONE_LIT = -1;

    star_group();
    ~star_group() override;

    // False for no stage.
    bool set_complete_info(const logic::stage_data::data::stage_data* in_stage);
    // True when the score lit a new star level (every star up to it pops).
    bool set_star_info(std::uint32_t in_score);
    void reset();
    void clear();

    std::int32_t current_star_index() const { return current_star_index_; }
    const star* mark(int in_index) const;

private:
    std::int32_t level_of(std::uint32_t in_score) const;

    std::array<std::uint32_t, STAR_COUNT> conditions_{};
    std::int32_t current_star_index_ = NONE_LIT;
    std::array<std::shared_ptr<star>, STAR_COUNT> stars_;
};

}  // namespace stages::game::game_ui::hud::top::star
