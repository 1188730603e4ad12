/*
 * Hands package_popup the TYPE_CARD_NORMAL offer and its picture folder; the base does the rest.
 */
#include "ui/popups/package_card_normal/package_card_normal.h"

#include "logic/shop/package_enum.h"

namespace ui::popups::package_card_normal {

package_card_normal::package_card_normal() : package_popup(logic::shop::package_enum::TYPE_CARD_NORMAL, PATH) {}

}  // namespace ui::popups::package_card_normal
