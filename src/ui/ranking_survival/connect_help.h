#pragma once
// The offline panel that the ranking screens show in place of a list while
// the player is not logged in: the add-friend picture, a line saying the
// ranking needs the network, and a connect button that opens the login
// popup for an existing account. The panel never checks the login itself:
// its owner shows it or hides it.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/text_button.h"

namespace ui::ranking_survival {

class connect_help : public rt::container {
public:
    static constexpr double WIDTH = 480;
    static constexpr double PIC_SCALE = 2;
    static constexpr unsigned TEXT_SIZE = 24;

    // No button is made without a texture.
    explicit connect_help(const std::shared_ptr<rt::texture>& in_button_texture);

    // Scaled down to fit the region where a list would stand (never up),
    // centred there.
    void fit_into(const rt::rect& in_region);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void clear();

    const std::shared_ptr<rt::image>& pic() const { return img_pic_; }
    const std::shared_ptr<rt::text_field>& desc() const { return txt_desc_; }
    // Null without a texture.
    const std::shared_ptr<ui::util::gpu::text_button>& connect_button() const { return btn_connect_; }

private:
    std::shared_ptr<rt::image> img_pic_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<ui::util::gpu::text_button> btn_connect_;
};

}  // namespace ui::ranking_survival
