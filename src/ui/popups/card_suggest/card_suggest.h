#pragma once
// The card suggestion (62): a notice, at most once a day after a run, that
// points to the card shop. It shares the item suggestion's look (its atlas,
// panel, corners and decoration) and shows a picture of cards and the text
// it was opened with; its confirm button opens the card shop. Showing it
// marks the suggestion as seen today.
#include <memory>
#include <string>

#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/item_suggest/item_picture.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::card_suggest {

class card_suggest : public popup::gpu::popup {
public:
    // Under the image folder of the resource cache.
    static constexpr const char* PICTURE = "popups/item_suggest/img/overview_card.jpg";
    static constexpr double PICTURE_SIZE = 284;

    card_suggest();
    ~card_suggest() override;

    // The text to show: a string, or a record with it under "text".
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    const std::string& text() const { return text_; }
    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& description() const { return txt_desc_; }
    const std::shared_ptr<util::gpu::text_button>& confirm_button() const { return btn_confirm_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }

protected:
    void init() override;
    void init_contents() override;

private:
    void on_confirm();

    std::string text_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<util::gpu::text_button> btn_confirm_;
    std::shared_ptr<util::gpu::button> btn_close_;
    item_suggest::item_picture picture_;
};

}  // namespace ui::popups::card_suggest
