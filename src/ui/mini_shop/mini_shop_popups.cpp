/*
 * Ties the mini_shop class to its popup kind; install has to run before the factory can make that
 * kind.
 */
#include "ui/mini_shop/mini_shop_popups.h"

#include "ui/mini_shop/mini_shop.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"

namespace ui::mini_shop {

void mini_shop_popups::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<mini_shop>(ui::popup::gpu::popup_enums::POPUP_ITEM_SHOP);
}

}  // namespace ui::mini_shop
