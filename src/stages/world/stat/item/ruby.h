#pragma once
// The stat bar's ruby, leading to the shop's ruby tab.
#include "stages/world/stat/item/currency_item.h"

namespace stages::world::stat::item {

class ruby : public currency_item {
public:
    static constexpr const char* ACTION = "stat_ruby";

    ruby();
};

}  // namespace stages::world::stat::item
