#pragma once
// The profile room's send-heart button: the room atlas's heart button with
// its caption and the common bear beside it. A tap asks first, naming the
// player; the button disables itself once the heart went out. A disabled
// button keeps its full opacity and is drawn grey.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::profile {

class profile;

class btn_send_heart : public rt::container {
public:
    static constexpr const char* TEXTURE = "btn_heart";
    static constexpr const char* TEXTURE_BEAR = "etc/deco_bear";

    // Makes nothing without the atlas's heart picture. The heart goes to
    // the player the room shows.
    static std::shared_ptr<btn_send_heart> create(const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                  std::weak_ptr<const profile> in_room);

    void set_enabled(bool in_enabled);
    bool enabled() const { return enabled_; }
    void clear();

    const std::shared_ptr<ui::util::gpu::text_button>& button() const { return btn_; }

private:
    void on_click();

    std::weak_ptr<const profile> room_;
    std::shared_ptr<ui::util::gpu::text_button> btn_;
    std::shared_ptr<rt::image> img_bear_;
    bool enabled_ = true;
};

}  // namespace ui::popups::profile
