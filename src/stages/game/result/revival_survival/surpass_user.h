#pragma once
// The survival offer's surpass panel: when this run moved the player in a
// ranking, the player's row with the row it now stands next to (the row
// above it, or the row below when the player is first). The friends
// ranking is tried first and counts only when the run changed the
// player's place there; the league group follows.
#include <memory>
#include <optional>
#include <utility>

#include "logic/score/ranking_info.h"
#include "runtime/display/container.h"
#include "stages/game/result/revival_survival/surpass_user_item.h"

namespace logic::survival {
class survival_ranking_manager;
}

namespace stages::game::result::revival_survival {

class surpass_user : public rt::container {
public:
    static constexpr double ROW_GAP = 103;
    // Top and bottom rows, copied out of the rankings.
    using pair = std::pair<logic::score::ranking_info, logic::score::ranking_info>;

    surpass_user();

    // The pair the rankings give, or none when neither ranking forms one.
    static std::optional<pair> find_pair(const logic::survival::survival_ranking_manager& in_rankings);

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Fills both rows from the survival rankings; false when no pair forms.
    bool set_info();
    void clear();

    const std::shared_ptr<surpass_user_item>& top() const { return top_; }
    const std::shared_ptr<surpass_user_item>& bottom() const { return bottom_; }

private:
    std::shared_ptr<surpass_user_item> top_;
    std::shared_ptr<surpass_user_item> bottom_;
};

}  // namespace stages::game::result::revival_survival
