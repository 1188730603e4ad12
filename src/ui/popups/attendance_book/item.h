#pragma once
// One day card of the attendance book: the day label, the day's reward
// picture (60 units square, once loaded) and text, read from the
// attendance table when the card is built. Stamping shows the check mark on
// the open card and turns the label teal; today's stamp also announces the
// day's reward by a toast half a second later.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/popups/item_suggest/item_picture.h"

namespace ui::popups::attendance_book {

class item : public rt::container {
public:
    static constexpr double PICTURE_SIZE = 60;
    // Deep teal: a checked day reads on its pale teal card.
    static constexpr std::uint32_t CHECKED_LABEL_COLOR = 0x00706E;
    static constexpr double TOAST_DELAY_MS = 500;
    static constexpr int TOAST_TYPE = 5;

    item(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::uint32_t in_day);
    ~item() override;

    void set_check();
    // set_check, then the toast of the day's reward (none for a day without
    // a row or with a count of 0).
    void set_today();
    void clear();

    std::uint32_t day() const { return day_; }
    bool is_checked() const { return img_check_ && img_check_->visible(); }
    const std::shared_ptr<rt::text_field>& label() const { return txt_day_; }
    const std::shared_ptr<rt::text_field>& reward_text() const { return txt_reward_; }
    const std::shared_ptr<rt::image>& picture() const { return picture_.image(); }

private:
    std::weak_ptr<rt::texture_atlas> atlas_;
    std::uint32_t day_;
    std::shared_ptr<rt::image> img_card_;
    std::shared_ptr<rt::image> img_check_;
    std::shared_ptr<rt::container> picture_holder_;
    ui::popups::item_suggest::item_picture picture_;
    std::shared_ptr<rt::text_field> txt_day_;
    std::shared_ptr<rt::text_field> txt_reward_;
};

}  // namespace ui::popups::attendance_book
