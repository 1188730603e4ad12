#pragma once
// The big card face, 391 x 526: the whole card (name, big picture, grade
// badge, copies, description, ability line and the score bonus with its
// rise over one copy), or the card's back while it holds no card. Its
// front and back take touches so that an owner may listen on the face.
#include <cstdint>
#include <memory>

#include "logic/card/card_data.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/card_frame/card_pic_request.h"

namespace ui::card_frame::big {

class card_frame : public rt::container {
public:
    static constexpr double WIDTH = 391;
    static constexpr double HEIGHT = 526;
    static constexpr double IMG_WIDTH = 334;
    static constexpr double IMG_HEIGHT = 204;
    static constexpr std::uint32_t TXT_COLOR_ABILITY_NORMAL = 0x01FFD8;
    static constexpr std::uint32_t TXT_COLOR_ABILITY_BOLD = 0xAB0682;
    static constexpr std::uint32_t TXT_COLOR_SCORE_NORMAL = 0xFFFF00;
    static constexpr std::uint32_t TXT_COLOR_SCORE_BOLD = 0xABFF18;

    // Builds the pieces; call once the face is owned by a shared_ptr.
    void init();

    // in_count -1 reads the copies owned; it changes only the copies text,
    // the score line always follows the copies owned. False, showing the
    // back, for no card.
    bool set_info(std::int64_t in_card, bool in_load_one_by_one, std::int64_t in_count = -1);
    bool set_info_using_data(const logic::card::card_data* in_card, bool in_load_one_by_one, std::int64_t in_count = -1);
    // Shows a picture the caller keeps; false for none.
    bool set_pic_texture(const std::shared_ptr<rt::texture>& in_texture);
    void reset();
    bool clear();

    bool is_front() const { return img_front_ && img_front_->visible(); }
    const std::shared_ptr<rt::texture>& card_texture() const;
    const std::shared_ptr<rt::image>& picture() const { return img_pic_; }
    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& count_text() const { return txt_count_; }
    const std::shared_ptr<rt::text_field>& desc_text() const { return txt_desc_; }
    const std::shared_ptr<rt::text_field>& ability_text() const { return txt_ability_; }
    const std::shared_ptr<rt::text_field>& score_text() const { return txt_score_; }
    const std::shared_ptr<rt::text_field>& rise_text() const { return txt_rise_; }
    const std::shared_ptr<rt::text_field>& grade_text() const { return txt_grade_; }

private:
    void show_picture(const std::shared_ptr<rt::texture>& in_texture);

    std::shared_ptr<rt::image> img_back_;
    std::shared_ptr<rt::image> img_front_;
    std::shared_ptr<rt::image> img_pic_;
    std::shared_ptr<rt::image> img_grade_;
    std::shared_ptr<rt::image> img_arrow_;
    std::shared_ptr<rt::text_field> txt_grade_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_count_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<rt::text_field> txt_ability_;
    std::shared_ptr<rt::text_field> txt_score_;
    std::shared_ptr<rt::text_field> txt_rise_;
    card_pic_request request_;
};

}  // namespace ui::card_frame::big
