#pragma once
// The question before the story is skipped: a panel with its ribbon, title
// and description, No on the left and Yes on the right, over a dark
// overlay. The prologue screen holds it as its own child on the screen's
// atlas and shows and hides it itself; it is not one of the popup
// manager's kinds, so it starts hidden instead of showing once built. Yes
// raises "event_skip" on this object; No and a touch outside the panel
// close it. Each acts once per show.
#include <memory>

#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"

namespace ui::util::gpu {
class button;
}

namespace stages::prologue {

class skip_popup : public ui::popup::gpu::popup {
public:
    static constexpr const char* EVENT_SKIP = "event_skip";
    static constexpr const char* TEXTURE_BG = "popup/bg";
    static constexpr const char* TEXTURE_DECO = "popup/deco";
    static constexpr const char* TEXTURE_BTN = "popup/btn";
    // From the bottom of the screen to the bottom of the panel.
    static constexpr double BOTTOM_MARGIN = 170;
    static constexpr double TITLE_SIZE = 34;
    static constexpr double DESC_SIZE = 32;
    static constexpr double LABEL_SIZE = 32;
    static constexpr double DESC_Y = 70;
    static constexpr double DESC_HEIGHT = 170;
    static constexpr double BUTTON_BOTTOM_MARGIN = 40;
    static constexpr std::uint32_t TITLE_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t DESC_COLOR = 0x6B4226;
    static constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;

    explicit skip_popup(std::shared_ptr<rt::texture_atlas> in_atlas);
    ~skip_popup() override;

    bool clear() override;

    const std::shared_ptr<ui::util::gpu::button>& yes_button() const { return btn_yes_; }
    const std::shared_ptr<ui::util::gpu::button>& no_button() const { return btn_no_; }
    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& desc() const { return txt_desc_; }

protected:
    void init() override;
    void complete_init() override;
    // Built hidden: the screen shows it when skip is pressed.
    void onHideLoading() override {}

private:
    std::shared_ptr<ui::util::gpu::button> make_button(double in_x, double in_y, std::int32_t in_caption,
                                                       void (skip_popup::*in_press)());
    void press_yes();
    void press_no();

    // The screen's atlas, handed over at construction; the screen disposes it.
    std::shared_ptr<rt::texture_atlas> screen_atlas_;
    std::shared_ptr<rt::image> img_deco_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<ui::util::gpu::button> btn_yes_;
    std::shared_ptr<ui::util::gpu::button> btn_no_;
};

}  // namespace stages::prologue
