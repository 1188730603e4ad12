#include "ui/popups/option/option_popups.h"

#include <memory>

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/option/option.h"

namespace ui::popups::option {

void option_popups::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind(ui::popup::gpu::popup_enums::POPUP_OPTION,
                                                          [] { return std::make_shared<option>(); });
}

}  // namespace ui::popups::option
