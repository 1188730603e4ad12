#pragma once
// The item suggestion's one button: the item's icon on the left and, on
// the right, "take it along" when the player holds some of the item or
// "go and buy" when not. Its first press selects the item for the coming
// run (its slot in the item step shows it at once) or opens the item's
// shop, then closes the suggestion; later presses do nothing.
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"
#include "ui/util/scale9_btn.h"

namespace ui::popups::item_suggest {

class btn_confirm : public rt::container {
public:
    static constexpr std::uint32_t ITEM_NONE = 999;
    static constexpr double WIDTH = 320;
    static constexpr double HEIGHT = 96;
    static constexpr double ICON_SIZE = 60;

    // The button's look (up and pressed); the popup's press guard, asked
    // before a press acts (false once the popup is closing); and what
    // closes the popup after a press.
    btn_confirm(const std::shared_ptr<rt::texture>& in_up, const std::shared_ptr<rt::texture>& in_down,
                std::function<bool()> in_may_press, std::function<void()> in_on_done);

    // Shows the item's icon and the label for what the press will do. True.
    bool set_info(std::uint32_t in_item_index);
    // Index none, not held, not pressed. True.
    bool clear();

    bool is_have() const { return is_have_; }
    std::uint32_t item_index() const { return item_index_; }
    bool did_click() const { return did_click_; }
    const std::shared_ptr<ui::util::scale9_btn>& button() const { return btn_; }
    const std::shared_ptr<rt::text_field>& label() const { return txt_; }
    const std::shared_ptr<rt::image>& icon() const { return img_item_; }

private:
    void on_click();

    std::shared_ptr<ui::util::scale9_btn> btn_;
    std::shared_ptr<rt::image> img_item_;
    std::shared_ptr<rt::text_field> txt_;
    std::function<bool()> may_press_;
    std::function<void()> on_done_;
    bool is_have_ = false;
    std::uint32_t item_index_ = ITEM_NONE;
    bool did_click_ = false;
};

}  // namespace ui::popups::item_suggest
