#pragma once
// What the ranking strip shows when the player has nobody to compare with:
// an invitation text and a button that opens the friend request popup.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"

namespace ui::ranking {

class invite_msg : public rt::container {
public:
    static constexpr const char* BTN_ATLAS = "outgame";
    static constexpr const char* BTN_TEXTURE = "worldmap/add_friend";

    invite_msg();

    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void clear();
    void onClick();
    const std::shared_ptr<ui::util::gpu::button>& button() const { return btn_; }

private:
    std::shared_ptr<rt::text_field> txt_;
    std::shared_ptr<ui::util::gpu::button> btn_;
};

}  // namespace ui::ranking
