#pragma once
// A row's rewards for the level shown: one reward in the single layout,
// several side by side, 121 units apart. Rebuilt on each refresh.
#include <memory>
#include <vector>

#include "logic/reward/reward_detail_data.h"
#include "runtime/display/container.h"
#include "ui/popups/achievement/reward_item.h"

namespace ui::popups::achievement {

class reward_list : public rt::container {
public:
    static constexpr double SPACING = 121;

    void refresh(const std::vector<logic::reward::reward_detail_data>& in_rewards);
    void clear();
    const std::vector<std::shared_ptr<reward_item>>& items() const { return items_; }

private:
    std::vector<std::shared_ptr<reward_item>> items_;
};

}  // namespace ui::popups::achievement
