#pragma once
// Installs the shop (popup 8) with the popup factory.
namespace ui::shop {

struct shop_popups {
    static void install();
};

}  // namespace ui::shop
