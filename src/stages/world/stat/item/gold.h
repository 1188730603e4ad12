#pragma once
// The stat bar's gold, leading to the shop's gold tab.
#include "stages/world/stat/item/currency_item.h"

namespace stages::world::stat::item {

class gold : public currency_item {
public:
    static constexpr const char* ACTION = "stat_gold";

    gold();
};

}  // namespace stages::world::stat::item
