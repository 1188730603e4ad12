/*
 * Gives the shared notice base its look: overlay alpha 1, text size 30 and the third setting on.
 */
#include "ui/popups/survival_common_confirm/survival_common_confirm.h"

namespace ui::popups::survival_common_confirm {

namespace {
constexpr double OVERLAY_ALPHA = 1;
constexpr double TEXT_SIZE = 30;
}  // namespace

survival_common_confirm::survival_common_confirm() : survival_common(look{OVERLAY_ALPHA, TEXT_SIZE, true}) {}

}  // namespace ui::popups::survival_common_confirm
