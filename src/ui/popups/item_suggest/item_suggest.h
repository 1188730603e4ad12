#pragma once
// The item suggestion: after a third failure in a row on a stage, the
// start information points at one booster item the player could take
// along. The popup names and pictures the item and offers one button:
// take it along when the player holds some, go to its shop when not. Only
// the close button and that button close it; it goes once hidden.
#include <cstdint>
#include <memory>

#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/item_suggest/btn_confirm.h"
#include "ui/popups/item_suggest/item_picture.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::item_suggest {

class item_suggest : public popup::gpu::popup {
public:
    static constexpr std::uint32_t ITEM_NONE = 999;
    static constexpr const char* PATH = "popups/item_suggest/";

    item_suggest();
    ~item_suggest() override;

    // Registers the kind with the popup factory.
    static void install();

    // Takes the item index; false while building (shown once built).
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    std::uint32_t item_index() const { return item_index_; }
    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& desc() const { return txt_desc_; }
    const std::shared_ptr<btn_confirm>& confirm() const { return btn_confirm_; }
    const std::shared_ptr<ui::util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<rt::image>& picture() const { return picture_.image(); }

protected:
    void init() override;
    void init_contents() override;

private:
    void set_info(std::uint32_t in_item_index);

    std::shared_ptr<rt::image> img_deco_;
    std::shared_ptr<rt::image> img_deco_lt_;
    std::shared_ptr<rt::image> img_deco_rt_;
    std::shared_ptr<rt::image> img_deco_lb_;
    std::shared_ptr<rt::image> img_deco_rb_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<ui::util::gpu::button> btn_close_;
    std::shared_ptr<btn_confirm> btn_confirm_;
    item_picture picture_;
    std::uint32_t current_item_index_ = ITEM_NONE;
    std::uint32_t item_index_ = ITEM_NONE;
};

}  // namespace ui::popups::item_suggest
