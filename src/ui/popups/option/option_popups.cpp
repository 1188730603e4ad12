#include "ui/popups/option/option_popups.h"

#include <memory>

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/developer/developer.h"
#include "ui/popups/option/option.h"
#include "ui/popups/select_network_mode/select_network_mode.h"
#include "ui/popups/service_terms/service_terms.h"

namespace ui::popups::option {

void option_popups::install() {
    using ui::popup::gpu::popup_enums;
    auto& factory = ui::popup::gpu::popup_factory::getInstance();
    factory.add_kind(popup_enums::POPUP_OPTION, [] { return std::make_shared<option>(); });
    factory.add_kind(popup_enums::POPUP_SELECT_NETWORK_MODE,
                     [] { return std::make_shared<select_network_mode::select_network_mode>(); });
    factory.add_kind(popup_enums::POPUP_SERVICE_TERMS, [] { return std::make_shared<service_terms::service_terms>(); });
#ifdef KOLU_DEBUG_TOOLS
    factory.add_kind(popup_enums::POPUP_DEVELOPER, [] { return std::make_shared<developer::developer>(); });
#endif
}

}  // namespace ui::popups::option
