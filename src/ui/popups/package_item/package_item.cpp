/*
 * Passes the item offer's type and picture folder to the shared package popup.
 */
#include "ui/popups/package_item/package_item.h"

#include "logic/shop/package_enum.h"

namespace ui::popups::package_item {

package_item::package_item() : package_popup(logic::shop::package_enum::TYPE_ITEM, PATH) {}

}  // namespace ui::popups::package_item
