#include "ui/popup/popup_factory.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "ui/popup/popup.h"

namespace ui::popup {

popup_factory& popup_factory::getInstance() {
    return common_lib::owner::application().get<popup_factory>(
        [] { return std::unique_ptr<popup_factory>(new popup_factory(guard{})); });
}

// No kind has a classic popup class.
std::shared_ptr<popup> popup_factory::make_popup(unsigned) const { return nullptr; }

}  // namespace ui::popup
