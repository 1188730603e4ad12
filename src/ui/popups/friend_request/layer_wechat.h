#pragma once
// The friend-request popup's id panel: the player's own id, which others
// type into their search, and a button that shares it with a picture of
// the game's icon, which shows only while the share takes its capture.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::friend_request {

class layer_wechat : public rt::container {
public:
    static constexpr double WIDTH = 540, HEIGHT = 270;
    static constexpr double ICON_SIZE = 128;

    static std::shared_ptr<layer_wechat> create(const std::shared_ptr<rt::texture_atlas>& in_atlas);

    // Shows the player's uid on the id line.
    void refresh();
    void clear();

    const std::shared_ptr<rt::text_field>& id_line() const { return txt_id_; }
    const std::shared_ptr<ui::util::gpu::text_button>& share_button() const { return btn_share_; }
    const std::shared_ptr<rt::image>& share_icon() const { return img_icon_; }

private:
    void build(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    void on_share();

    std::shared_ptr<ui::util::scale9_image> img_frame_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_id_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<ui::util::gpu::text_button> btn_share_;
    std::shared_ptr<rt::image> img_icon_;
};

}  // namespace ui::popups::friend_request
