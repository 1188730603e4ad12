/*
 * Ties three popup kinds to the classes that implement them. The factory needs these entries
 * before one of the kinds is asked for, so install has to run ahead of the first such popup.
 */
#include "ui/popups/nickname_make/nickname_popups.h"

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/minor_update/minor_update.h"
#include "ui/popups/nickname_change/nickname_change.h"
#include "ui/popups/nickname_make/nickname_make.h"

namespace ui::popups::nickname_make {

void nickname_popups::install() {
    using ui::popup::gpu::popup_enums;
    auto& factory = ui::popup::gpu::popup_factory::getInstance();
    factory.add_kind<nickname_make>(popup_enums::POPUP_NICKNAME_MAKE);
    factory.add_kind<nickname_change::nickname_change>(popup_enums::POPUP_NICKNAME_CHANGE);
    factory.add_kind<minor_update::minor_update>(popup_enums::POPUP_MINOR_UPDATE);
}

}  // namespace ui::popups::nickname_make
