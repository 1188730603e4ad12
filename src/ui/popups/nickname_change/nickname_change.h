#pragma once
// The nickname change the option popup offers: the shared name field with
// a close button, closed at once when the server has taken the new name.
#include <memory>

#include "ui/popups/nickname_make/nickname_popup.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::nickname_change {

class nickname_change : public nickname_make::nickname_popup {
public:
    nickname_change();

    bool clear() override;

    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }

protected:
    void init_extra() override;
    void on_complete() override;

private:
    void on_close();

    std::shared_ptr<util::gpu::button> btn_close_;
};

}  // namespace ui::popups::nickname_change
