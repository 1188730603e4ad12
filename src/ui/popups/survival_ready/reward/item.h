#pragma once
// One league's row of the reward table: the badge with the league's name,
// the prize of each rank range under its head (a range the league does not
// pay hides its cell) and the prize every member gets. Filled once, from
// the league data, when made.
#include <array>
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "ui/popups/survival_ready/league_badge.h"
#include "ui/popups/survival_ready/reward/item_reward_common.h"
#include "ui/popups/survival_ready/reward/item_reward_part.h"
#include "ui/popups/survival_ready/reward/top.h"

namespace ui::popups::survival_ready::reward {

class item : public rt::container {
public:
    item(const std::shared_ptr<rt::texture>& in_texture, std::uint32_t in_league);

    void clear();

    std::uint32_t league() const { return league_; }
    const std::shared_ptr<league_badge>& badge() const { return badge_; }
    const std::shared_ptr<item_reward_part>& cell(std::size_t in_range) const { return cells_[in_range]; }
    const std::shared_ptr<item_reward_common>& common() const { return common_; }

private:
    std::uint32_t league_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<league_badge> badge_;
    std::array<std::shared_ptr<item_reward_part>, top::RANGES> cells_;
    std::shared_ptr<item_reward_common> common_;
};

}  // namespace ui::popups::survival_ready::reward
