#pragma once
// The shop (popup 8): hearts and gold bought with rubies, rubies bought
// with real money, each on its tab of six goods. Opened on a tab; a show
// while it is open only changes the tab. While it shows, the currency bar
// stands above it and the world map hides its scene objects; only the
// close button closes it, and once hidden it is removed and the world map
// goes on with its arrival chain.
#include <array>
#include <cstdint>
#include <memory>

#include "runtime/text/text_field.h"
#include "runtime/text/text_sheet.h"
#include "ui/popup/gpu/popup.h"
#include "ui/shop/shop_list.h"
#include "ui/shop/tab_list.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_image.h"

namespace ui::shop {

class shop : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "shop/";

    shop();
    ~shop() override;

    // The argument is the tab to show; without one the last asked stays.
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    // False without tabs, for no tab of that number, or when it shows.
    bool select_tab(std::uint32_t in_tab);
    const std::shared_ptr<shop_list>& get_shop_list(std::uint32_t in_tab) const;

    std::uint32_t show_index() const { return show_index_; }
    const std::shared_ptr<tab_list>& tabs() const { return tab_list_; }
    const std::shared_ptr<shop_list>& selected_list() const { return selected_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }

protected:
    void init() override;
    void init_contents() override;
    bool set_group_rect() override;
    void onHide() override;

private:
    void offer_package(std::uint32_t in_tab) const;

    std::array<std::shared_ptr<shop_list>, tab_list::TAB_COUNT> lists_;
    std::shared_ptr<shop_list> selected_;
    std::shared_ptr<tab_list> tab_list_;
    std::shared_ptr<ui::util::scale9_image> img_panel_;
    std::shared_ptr<ui::util::scale9_image> img_frame_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::shared_ptr<rt::text_sheet> text_sheet_;
    std::uint32_t show_index_ = 0;
    // Both are counted or owned elsewhere, so each is undone once.
    bool did_hide_worldmap_ = false;
    bool is_shown_popup_stat_ = false;
};

}  // namespace ui::shop
