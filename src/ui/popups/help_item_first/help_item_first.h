#pragma once
// The first-use help of an active booster item: during a run the item
// guide opens it with the item it points at, a picture of the item with
// one line on how to use it. It has no dark overlay and taps beside it
// reach the run below; only its close button closes it. It goes once
// hidden.
#include <cstdint>
#include <memory>

#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/item_suggest/item_picture.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::help_item_first {

class help_item_first : public popup::gpu::popup {
public:
    static constexpr std::uint32_t ITEM_NONE = 999;
    static constexpr const char* PATH = "popups/help_item_first/";
    static constexpr double WIDTH = 354;
    static constexpr double HEIGHT = 482;

    help_item_first();
    ~help_item_first() override;

    // Registers the kind with the popup factory.
    static void install();

    // Takes the item index; false while building (shown once built).
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    std::uint32_t item_index() const { return item_index_; }
    const std::shared_ptr<rt::text_field>& desc() const { return txt_desc_; }
    const std::shared_ptr<ui::util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<rt::image>& picture() const { return picture_.image(); }

protected:
    void init() override;
    void init_contents() override;

private:
    // Closes once; while the item guide runs it goes on, which resumes the run.
    void on_close();

    std::shared_ptr<ui::util::scale9_image> img_bg_scale9_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<ui::util::gpu::button> btn_close_;
    item_suggest::item_picture picture_;
    std::uint32_t item_index_ = ITEM_NONE;
};

}  // namespace ui::popups::help_item_first
