/*
 * Connects popup kind numbers to the classes that implement them, by one add_kind() call per class
 * on the shared popup factory. The factory has to know a kind before anyone asks for that popup.
 */
#include "ui/popups/option/option_popups.h"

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
    factory.add_kind<option>(popup_enums::POPUP_OPTION);
    factory.add_kind<select_network_mode::select_network_mode>(popup_enums::POPUP_SELECT_NETWORK_MODE);
    factory.add_kind<service_terms::service_terms>(popup_enums::POPUP_SERVICE_TERMS);
#ifdef KOLU_DEBUG_TOOLS
    // Without the debug tools this function leaves the developers' kind unregistered.
    factory.add_kind<developer::developer>(popup_enums::POPUP_DEVELOPER);
#endif
}

}  // namespace ui::popups::option
