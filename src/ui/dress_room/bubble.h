#pragma once
// The heroine's talk bubble in the room: a line of text and, for a costume
// set not bought yet, a button offering to try it on. The bubble takes the
// size its text needs, and its tail points down-left at the spot it is
// anchored to, whatever that size.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/scale9_image.h"

namespace ui::dress_room {

class bubble : public rt::container {
public:
    static constexpr double TEXT_SIZE = 24;
    // The widest a line of text gets before it wraps, unless a screen
    // sets its own.
    static constexpr double MAX_TEXT_WIDTH = 300;

    bubble(const std::shared_ptr<rt::texture>& in_bg, const std::shared_ptr<rt::texture>& in_btn);

    // Forced or for a set not bought: the text given; else the player's
    // own status message when there is one. True.
    bool set_info(const std::string& in_text, bool in_is_bought, bool in_is_forced, std::uint32_t in_full_set_index);
    // A screen with room to spare keeps longer texts on one line. Refits.
    void set_max_text_width(double in_width);
    // Where the tail's tip stands in the parent; the bubble keeps it there
    // each time its text changes its size.
    void set_anchor(double in_x, double in_y);
    // Stops listening and releases its parts; true.
    bool clear();

    // The tail's tip in the bubble's own space.
    rt::point tail_tip() const;
    // The body's size, the tail not counted.
    double body_width() const { return body_w_; }
    double body_height() const { return body_h_; }

    const std::shared_ptr<rt::text_field>& txt() const { return txt_; }
    const std::shared_ptr<ui::util::gpu::text_button>& btn_write() const { return btn_write_; }

private:
    void on_user_msg();
    void show_text(const std::string& in_text);
    // Sizes the body to the text and the button, then puts the tail's tip
    // back on the anchor.
    void fit();

    std::shared_ptr<ui::util::scale9_image> img_bg_;
    std::shared_ptr<rt::text_field> txt_;
    std::shared_ptr<ui::util::gpu::text_button> btn_write_;
    bool is_bought_ = false;
    bool is_forced_ = false;
    std::uint32_t full_set_index_ = 0;
    double max_text_width_ = MAX_TEXT_WIDTH;
    double body_w_ = 0;
    double body_h_ = 0;
    rt::point anchor_{0, 0};
    rt::subscription touch_listener_;
    rt::subscription msg_listener_;
};

}  // namespace ui::dress_room
