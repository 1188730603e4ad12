/*
 * Hands package_popup the TYPE_CARD_PREMIUM offer and its picture folder; the base does the rest.
 */
#include "ui/popups/package_card_premium/package_card_premium.h"

#include "logic/shop/package_enum.h"

namespace ui::popups::package_card_premium {

package_card_premium::package_card_premium() : package_popup(logic::shop::package_enum::TYPE_CARD_PREMIUM, PATH) {}

}  // namespace ui::popups::package_card_premium
