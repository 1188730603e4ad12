#pragma once
// The house button of a ranking row: the player's own row opens the dress
// room, anybody else's that player's profile room.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "ui/util/gpu/button.h"

namespace ui::ranking {

class btn_home : public rt::container {
public:
    static constexpr const char* TEXTURE = "social/btn_home";

    // Its picture from the common atlas.
    btn_home();

    void refresh(const std::string& in_uid) { uid_ = in_uid; }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void clear();
    const std::string& uid() const { return uid_; }
    const std::shared_ptr<ui::util::gpu::button>& button() const { return btn_; }
    void onClick();

private:
    std::string uid_;
    std::shared_ptr<ui::util::gpu::button> btn_;
};

}  // namespace ui::ranking
