#pragma once
// A stat bar item that shows one of the player's currencies with the digits
// grouped by threes, any sign dropped; its taps open the shop on the
// currency's tab.
#include <functional>
#include <string>

#include "stages/world/stat/item/stat_item.h"

namespace stages::world::stat::item {

class currency_item : public stat_item {
public:
    bool refresh() override;
    void onClick() override;

protected:
    currency_item(std::string in_icon, std::uint32_t in_tab, std::string in_action, std::function<double()> in_value);
    void init_img() override;

private:
    std::string icon_;
    std::uint32_t tab_;
    std::string action_;
    std::function<double()> value_;
};

}  // namespace stages::world::stat::item
