/*
 * Ties seven popup kinds to the classes that stand for them, so the popup factory can serve each
 * by its number. It keeps nothing itself: the links live in the shared factory instance.
 */
#include "ui/popups/package_first/package_popups.h"

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/package_card_normal/package_card_normal.h"
#include "ui/popups/package_card_premium/package_card_premium.h"
#include "ui/popups/package_first/package_first.h"
#include "ui/popups/package_heart/package_heart.h"
#include "ui/popups/package_item/package_item.h"
#include "ui/popups/package_vip/package_vip.h"
#include "ui/popups/notice_special_package/notice_special_package.h"

namespace ui::popups::package_first {

// Apart from package_first, the classes sit in sibling namespaces named like themselves, so the
// type arguments are qualified. Another popup in this family needs its header included above and
// one more add_kind line with a kind of its own.
void package_popups::install() {
    using ui::popup::gpu::popup_enums;
    auto& factory = ui::popup::gpu::popup_factory::getInstance();
    factory.add_kind<package_first>(popup_enums::POPUP_PACKAGE_FIRST);
    factory.add_kind<package_vip::package_vip>(popup_enums::POPUP_PACKAGE_VIP);
    factory.add_kind<package_card_normal::package_card_normal>(popup_enums::POPUP_PACKAGE_CARD_NORMAL);
    factory.add_kind<package_card_premium::package_card_premium>(popup_enums::POPUP_PACKAGE_CARD_PREMIUM);
    factory.add_kind<package_heart::package_heart>(popup_enums::POPUP_PACKAGE_HEART);
    factory.add_kind<package_item::package_item>(popup_enums::POPUP_PACKAGE_ITEM);
    factory.add_kind<notice_special_package::notice_special_package>(popup_enums::POPUP_NOTICE_SPECIAL_PACKAGE);
}

}  // namespace ui::popups::package_first
