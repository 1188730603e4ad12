#pragma once
// Installs the mini shop (popup 15) with the popup factory.
namespace ui::mini_shop {

struct mini_shop_popups {
    static void install();
};

}  // namespace ui::mini_shop
