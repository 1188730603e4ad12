/*
 * Declares a display container that holds its atlas, a stretchable background and two buttons
 * through shared pointers. The constructor does nothing but store the atlas, and build() is
 * private, so outside code gets its layer from create().
 */
#pragma once
// The option popup's bottom panel: the customer centre and the friend
// request, two equal buttons side by side.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "ui/util/scale9_btn.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::option {

class layer_btm : public rt::container {
public:
    static constexpr double WIDTH = 508;
    static constexpr double HEIGHT = 138;
    static constexpr const char* TEXTURE_BUTTON = "btn_cafe";

    static std::shared_ptr<layer_btm> create(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    explicit layer_btm(const std::shared_ptr<rt::texture_atlas>& in_atlas) : atlas_(in_atlas) {}

    void clear();

    // Like its neighbour, this returns a reference to the member itself. Copy the pointer if the
    // button must be held longer than the layer.
    const std::shared_ptr<util::scale9_btn>& customer_center_button() const { return btn_customer_; }
    const std::shared_ptr<util::scale9_btn>& friend_request_button() const { return btn_friend_; }

private:
    void build();
    void on_customer_center();
    void on_friend_request();

    std::shared_ptr<rt::texture_atlas> atlas_;
    std::shared_ptr<util::scale9_image> img_bg_;
    std::shared_ptr<util::scale9_btn> btn_customer_;
    std::shared_ptr<util::scale9_btn> btn_friend_;
};

}  // namespace ui::popups::option
