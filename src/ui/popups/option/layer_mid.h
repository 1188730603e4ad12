/*
 * Declares a container whose fixed parts are made once by create() and whose changing parts are
 * brought up to date by refresh(). The owner is expected to call refresh() after creation, because
 * building leaves the nickname line without a text. The buttons' handlers are private and are
 * reached through the callbacks that build() attaches.
 */
#pragma once
// The option popup's account panel: the nickname with its change button,
// and the store-login button, which reads as done once the session is
// logged in.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::option {

class layer_mid : public rt::container {
public:
    static constexpr double WIDTH = 508;
    static constexpr double HEIGHT = 201;
    static constexpr const char* TEXTURE_CHANGE = "btn_change";
    static constexpr const char* TEXTURE_LOGIN = "btn_login2";
    // Swapped in for TEXTURE_LOGIN while the session is logged in, on the same button object.
    static constexpr const char* TEXTURE_LOGIN_DISABLE = "btn_login_disable";

    static std::shared_ptr<layer_mid> create(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    explicit layer_mid(const std::shared_ptr<rt::texture_atlas>& in_atlas) : atlas_(in_atlas) {}

    void refresh();
    // Public apart from refresh() so that a name change can update this one line while the popup
    // stays open.
    void refresh_nickname();
    void clear();

    // The accessors return references to the members, so what they refer to changes when clear()
    // reassigns those members.
    const std::shared_ptr<rt::text_field>& nickname() const { return txt_nickname_; }
    const std::shared_ptr<util::gpu::text_button>& change_button() const { return btn_change_; }
    const std::shared_ptr<util::gpu::text_button>& login_button() const { return btn_login_; }

private:
    void build();
    void refresh_login_btn();
    void on_change();
    void on_login();

    std::shared_ptr<rt::texture_atlas> atlas_;
    std::shared_ptr<util::scale9_image> img_bg_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_nickname_;
    std::shared_ptr<util::gpu::text_button> btn_change_;
    std::shared_ptr<util::gpu::text_button> btn_login_;
};

}  // namespace ui::popups::option
