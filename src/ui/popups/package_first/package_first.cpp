/*
 * Hands package_popup the TYPE_FIRST offer and its picture folder.
 */
#include "ui/popups/package_first/package_first.h"

#include "logic/shop/package_enum.h"

namespace ui::popups::package_first {

package_first::package_first() : package_popup(logic::shop::package_enum::TYPE_FIRST, PATH) {}

}  // namespace ui::popups::package_first
