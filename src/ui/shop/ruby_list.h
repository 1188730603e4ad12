#pragma once
// The ruby tab: rubies are bought with real money, so a buy tap starts the
// store purchase at once; a goods the store does not sell shows the error
// message.
#include "ui/shop/shop_list.h"

namespace ui::shop {

class ruby_list : public shop_list {
public:
    using shop_list::shop_list;
    bool on_click_item(shop_item& in_item) override;
};

}  // namespace ui::shop
