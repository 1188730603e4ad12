#pragma once
// One item of the stat bar: a panel with the item's icon, its value and a
// plus button. A touch that begins on the panel, or a press released on
// the plus button, opens the shop on the item's tab; the icon only
// bounces.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"

namespace stages::world::stat::item {

class stat_item : public rt::container {
public:
    static constexpr double PANEL_X = 26;
    static constexpr double PANEL_WIDTH = 190;
    static constexpr double PANEL_HEIGHT = 46;
    static constexpr double ICON_SIZE = 58;
    static constexpr double TEXT_SIZE = 30;
    static constexpr std::uint32_t TEXT_COLOR = 0x6E4929;

    stat_item();
    ~stat_item() override;

    // Shows the player's current value; nothing in the base.
    virtual bool refresh() { return false; }
    virtual void set_visible_item(bool in_visible) { set_visible(in_visible); }
    // The shop on the item's tab; true.
    bool click_btn(std::uint32_t in_tab);
    // The tap of the panel or the plus button.
    virtual void onClick() = 0;

    const std::shared_ptr<rt::text_field>& txt_desc() const { return txt_desc_; }
    const std::shared_ptr<rt::image>& img_item() const { return img_item_; }
    const std::shared_ptr<rt::image>& img_bg() const { return img_bg_; }
    const std::shared_ptr<ui::util::gpu::button>& btn_plus() const { return btn_plus_; }

protected:
    void init();
    virtual void init_img() = 0;
    virtual void init_btn();
    virtual void init_desc_txt();
    void init_bg(double in_x, double in_y);
    void init_plus_btn(double in_x, double in_y);
    void init_icon(const std::string& in_texture);
    virtual rt::h_align desc_align() const { return rt::h_align::center; }

    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::image> img_item_;
    std::shared_ptr<ui::util::gpu::button> btn_plus_;
    std::shared_ptr<rt::text_field> txt_desc_;

private:
    rt::subscription added_;
    rt::subscription panel_touch_;
    rt::subscription icon_touch_;
};

}  // namespace stages::world::stat::item
