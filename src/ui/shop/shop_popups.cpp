/*
 * Registers the shop class with the shared popup factory under the kind POPUP_SHOP.
 */
#include "ui/shop/shop_popups.h"

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/shop/shop.h"

namespace ui::shop {

void shop_popups::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<shop>(ui::popup::gpu::popup_enums::POPUP_SHOP);
}

}  // namespace ui::shop
