#pragma once
// The mid card face, a list tile 127 x 174: the card's small picture in a
// frame (greyed while no copy is owned), its grade badge, its name across
// the bottom and the copies owned at the top right. Disabled, the whole
// face is greyed and ignores taps; a tap that began on an enabled face
// calls its callback.
#include <cstdint>
#include <functional>
#include <memory>

#include "logic/card/card_data.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/card_frame/card_pic_request.h"

namespace ui::card_frame::mid {

class card_frame : public rt::container {
public:
    static constexpr double IMG_WIDTH = 127;
    static constexpr double IMG_HEIGHT = 174;
    static constexpr double SHADOW_WIDTH = 143;
    static constexpr double SHADOW_HEIGHT = 190;
    static constexpr double PIC_WIDTH = 116;
    static constexpr double PIC_HEIGHT = 110;
    static constexpr std::uint32_t LABEL_COLOR = 0x312218;
    // The name strip across the bottom of the face.
    static constexpr double LABEL_X = 8;
    static constexpr double LABEL_Y = 124;
    static constexpr double LABEL_WIDTH = IMG_WIDTH - 16;
    static constexpr double LABEL_HEIGHT = 40;

    using callback_fn = std::function<void()>;
    explicit card_frame(callback_fn in_callback = nullptr);
    // Builds the pieces; call once the face is owned by a shared_ptr.
    void init();

    // in_count -1 reads the copies owned; below 1 shows none (and greys the
    // picture). False, showing the back, for no card.
    bool set_info(std::int64_t in_card, bool in_load_one_by_one, std::int64_t in_count = -1);
    bool set_info_using_data(const logic::card::card_data* in_card, bool in_load_one_by_one, std::int64_t in_count = -1);
    // Until the next set_info.
    bool hide_label();
    bool reset();
    void set_enabled(bool in_enabled);
    bool enabled() const { return enabled_; }
    bool clear();

    const std::shared_ptr<rt::image>& picture() const { return img_pic_; }
    const std::shared_ptr<rt::image>& back() const { return img_bg_; }
    const std::shared_ptr<rt::image>& badge() const { return img_grade_; }
    const std::shared_ptr<rt::text_field>& grade_text() const { return txt_grade_; }
    const std::shared_ptr<rt::text_field>& count_text() const { return txt_count_; }
    const std::shared_ptr<rt::text_field>& label() const { return txt_label_; }
    bool is_picture_gray() const { return is_gray_; }

private:
    void on_picture(const std::shared_ptr<rt::texture>& in_texture);
    void set_gray(bool in_gray);

    callback_fn callback_;
    std::shared_ptr<rt::image> img_shadow_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::image> img_pic_;
    std::shared_ptr<rt::image> img_front_;
    std::shared_ptr<rt::image> img_grade_;
    std::shared_ptr<rt::text_field> txt_grade_;
    std::shared_ptr<rt::text_field> txt_count_;
    std::shared_ptr<rt::text_field> txt_label_;
    card_pic_request request_;
    rt::subscription touch_listener_;
    bool enabled_ = true;
    bool is_gray_ = false;
};

}  // namespace ui::card_frame::mid
