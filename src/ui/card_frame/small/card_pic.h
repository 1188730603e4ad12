#pragma once
// The small card picture, a thumbnail 78 x 108: a shadow under the card's
// back, which stands until the card's small picture has arrived, then the
// picture in the card's front frame. Built from the three "card_small"
// textures of the "outgame" atlas, which stay the atlas's; a picture
// loaded by url belongs to this widget and goes with it. The run floats it
// over the heroine when a card's shield saved her.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "ui/card_frame/card_pic_request.h"

namespace ui::card_frame::small {

class card_pic : public rt::container {
public:
    static constexpr double IMG_WIDTH = 78;
    static constexpr double IMG_HEIGHT = 108;
    static constexpr double SHADOW_WIDTH = 90;
    static constexpr double SHADOW_HEIGHT = 119;
    static constexpr double PIC_WIDTH = 71;
    static constexpr double PIC_HEIGHT = 68;

    card_pic(std::shared_ptr<rt::texture> in_shadow, std::shared_ptr<rt::texture> in_back,
             std::shared_ptr<rt::texture> in_front);
    // Builds the pieces; call once the widget is owned by a shared_ptr.
    void init();

    // The url is below the resource root; the back shows until the picture
    // arrives, through the direct loader. A picture that cannot be loaded
    // leaves the back.
    void set_pic_using_url(const std::string& in_relative_url);
    // False for no texture; the texture stays the caller's.
    bool set_pic_using_texture(const std::shared_ptr<rt::texture>& in_texture);
    // The back again; what was on its way is dropped.
    void reset();
    void clear();

    const std::shared_ptr<rt::image>& picture() const { return img_pic_; }
    const std::shared_ptr<rt::image>& back() const { return img_bg_; }
    const std::shared_ptr<rt::image>& front() const { return img_front_; }
    bool is_picture_shown() const { return img_pic_ && img_pic_->visible(); }

private:
    std::shared_ptr<rt::texture> tex_shadow_;
    std::shared_ptr<rt::texture> tex_back_;
    std::shared_ptr<rt::texture> tex_front_;
    std::shared_ptr<rt::image> img_shadow_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::image> img_pic_;
    std::shared_ptr<rt::image> img_front_;
    card_pic_request request_;
    // The picture shown was loaded here, not handed in.
    bool owns_picture_ = false;
};

}  // namespace ui::card_frame::small
