#include "ui/popups/nickname_make/nickname_popups.h"

#include <memory>

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/minor_update/minor_update.h"
#include "ui/popups/nickname_change/nickname_change.h"
#include "ui/popups/nickname_make/nickname_make.h"

namespace ui::popups::nickname_make {

void nickname_popups::install() {
    using ui::popup::gpu::popup_enums;
    auto& factory = ui::popup::gpu::popup_factory::getInstance();
    factory.add_kind(popup_enums::POPUP_NICKNAME_MAKE, [] { return std::make_shared<nickname_make>(); });
    factory.add_kind(popup_enums::POPUP_NICKNAME_CHANGE,
                     [] { return std::make_shared<nickname_change::nickname_change>(); });
    factory.add_kind(popup_enums::POPUP_MINOR_UPDATE, [] { return std::make_shared<minor_update::minor_update>(); });
}

}  // namespace ui::popups::nickname_make
