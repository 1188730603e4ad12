#pragma once
// The alarm's reward layouts: reward_type1 shows one reward (icon and a
// large count), reward_type2 two side by side, 132 units apart (small
// counts). Each slot starts as the gold placeholder and takes its own
// reward's icon when that file arrives.
#include <cstddef>
#include <memory>
#include <vector>

#include "logic/reward/reward_detail_data.h"
#include "runtime/display/container.h"
#include "ui/popups/achievement/reward_item.h"

namespace ui::popups::achievement_alarm {

class reward_type_abstract : public rt::container {
public:
    // False in the base, and when the vector holds fewer rewards than shown.
    virtual bool set_info(const std::vector<logic::reward::reward_detail_data>& in_rewards);
    // Releases the icons and texts.
    bool clear();

    const std::vector<std::shared_ptr<achievement::reward_item>>& items() const { return items_; }

protected:
    // How many rewards the layout shows; 0 in the base.
    virtual std::size_t shown() const { return 0; }
    virtual double spacing() const { return 0; }
    bool fill(const std::vector<logic::reward::reward_detail_data>& in_rewards, bool in_is_alone);

    std::vector<std::shared_ptr<achievement::reward_item>> items_;
};

class reward_type1 : public reward_type_abstract {
public:
    bool set_info(const std::vector<logic::reward::reward_detail_data>& in_rewards) override {
        return fill(in_rewards, true);
    }

protected:
    std::size_t shown() const override { return 1; }
};

class reward_type2 : public reward_type_abstract {
public:
    static constexpr double SPACING = 132;

    bool set_info(const std::vector<logic::reward::reward_detail_data>& in_rewards) override {
        return fill(in_rewards, false);
    }

protected:
    std::size_t shown() const override { return 2; }
    double spacing() const override { return SPACING; }
};

}  // namespace ui::popups::achievement_alarm
