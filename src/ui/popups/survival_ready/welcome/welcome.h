#pragma once
// The lobby's welcome page, for a player without a league and for every
// player who is not logged in: the host figure (the map's survival icon
// creature, bouncing when touched) with its name plate, and over it one of
// two bubbles, chosen each time the page shows: the mode's description
// when logged in, else the prompt to connect with its login button.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/gpu/decoration.h"
#include "ui/popups/survival_ready/welcome/talkbox.h"
#include "ui/popups/survival_ready/welcome/talkbox_login.h"

namespace ui::popups::survival_ready::welcome {

class welcome : public rt::container {
public:
    static constexpr const char* HOST_FILE = "skeleton_anim/worldmap/hud/battlemode_icon";
    static constexpr const char* HOST_ARMATURE = "battlemode_icon";

    explicit welcome(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    void show();
    void hide();
    void clear();

    const std::shared_ptr<talkbox>& desc_box() const { return talkbox_; }
    const std::shared_ptr<talkbox_login>& login_box() const { return talkbox_login_; }
    const std::shared_ptr<ui::gpu::decoration>& host() const { return host_; }
    const std::shared_ptr<rt::text_field>& name_text() const { return txt_name_; }

private:
    std::shared_ptr<ui::gpu::decoration> host_;
    std::shared_ptr<talkbox> talkbox_;
    std::shared_ptr<talkbox_login> talkbox_login_;
    std::shared_ptr<rt::image> img_name_;
    std::shared_ptr<rt::text_field> txt_name_;
};

}  // namespace ui::popups::survival_ready::welcome
