#pragma once
// The speech plate above a raised card whose challenge is not met yet:
// what the challenge asks, then that it is under way.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"

namespace ui::dress_room::card {

class challenge_msg : public rt::container {
public:
    challenge_msg();
    // False for an unknown challenge type; both lines then stay.
    bool set_info(std::uint32_t in_type, std::uint32_t in_value, std::int64_t in_current);
    // Centred over its card at in_card_width; a card at the screen's edge
    // keeps the plate inside the screen.
    void place(double in_card_width, double in_y);
    void show();
    void hide() { set_visible(false); }
    bool clear();

    const std::shared_ptr<rt::text_field>& txt_first() const { return txt_first_; }
    const std::shared_ptr<rt::text_field>& txt_second() const { return txt_second_; }

private:
    double home_x_ = 0;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_first_;
    std::shared_ptr<rt::text_field> txt_second_;
};

}  // namespace ui::dress_room::card
