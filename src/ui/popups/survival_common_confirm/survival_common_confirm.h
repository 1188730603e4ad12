#pragma once
// The survival confirm (popup 66): the notice's dress over a fully dark
// overlay, with a close button beside the confirm button. Only its buttons
// close it; the close button leaves without the callback, the confirm
// button runs it once.
#include "ui/popups/survival_common/survival_common.h"

namespace ui::popups::survival_common_confirm {

class survival_common_confirm : public survival_common::survival_common {
public:
    survival_common_confirm();
};

}  // namespace ui::popups::survival_common_confirm
