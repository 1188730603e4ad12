/*
 * Passes the heart offer's type and picture folder to the shared package popup.
 */
#include "ui/popups/package_heart/package_heart.h"

#include "logic/shop/package_enum.h"

namespace ui::popups::package_heart {

package_heart::package_heart() : package_popup(logic::shop::package_enum::TYPE_HEART, PATH) {}

}  // namespace ui::popups::package_heart
