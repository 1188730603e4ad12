#pragma once
// The bar of a set's unlock challenge: the player's value against the
// challenge's, filled by their share and written as "value/target".
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/gauge_image.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"

namespace ui::dress_room::card {

class challenge_gauge : public rt::container {
public:
    challenge_gauge(const std::shared_ptr<rt::texture>& in_bg, const std::shared_ptr<rt::texture>& in_gauge);
    bool set_info(std::int64_t in_current, std::int64_t in_full);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool clear();

    const std::shared_ptr<rt::gauge_image>& gauge() const { return gauge_; }
    const std::shared_ptr<rt::text_field>& txt() const { return txt_; }

private:
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::gauge_image> gauge_;
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace ui::dress_room::card
