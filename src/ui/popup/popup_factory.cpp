#include "ui/popup/popup_factory.h"

#include "ui/popup/popup.h"

namespace ui::popup {

popup_factory& popup_factory::getInstance() {
    static popup_factory instance{guard{}};
    return instance;
}

// No kind has a classic popup class.
std::shared_ptr<popup> popup_factory::make_popup(unsigned) const { return nullptr; }

}  // namespace ui::popup
