#pragma once
// The card shop (popup 4), a full-screen popup laid out at the screen's
// top left: the two equip slots, what the equipped cards add, the all and
// have tabs over the sideways card list, and the bottom row of normal
// pick, rare pick, reinforce and compose; behind them the reveal field in
// which every card gained while it shows is played out before the pick
// popup (21) turns it over. Opened with {index, type} (the map's card
// icon gives -1, -1); a card given on opening is revealed at once and the
// pick popup closes the shop with it. Only its close button closes it.
#include <cstdint>
#include <memory>

#include "logic/card/card_manager.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/card_shop/ani/card_appear_field.h"
#include "ui/card_shop/btn/btn_pick.h"
#include "ui/card_shop/equip/equip.h"
#include "ui/card_shop/list.h"
#include "ui/card_shop/stat/stat.h"
#include "ui/card_shop/tab/tab_list.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/survival_start_info/item/slot/lock_small.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"

namespace ui::card_shop {

class card_shop : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "card_shop/";
    static constexpr double LAYER_Y = 160;
    static constexpr double BOTTOM_BAR_HEIGHT = 129;
    static constexpr double BUTTON_ROW_Y = 1003;
    static constexpr double BUTTON_ROW_ROOM = 162;
    // Tutorial type 11 and the state that shows the shop's controls.
    static constexpr std::uint32_t TUTO_TYPE_CARD_SHOP = 11;
    static constexpr std::uint32_t STATE_SHOW_CARD_SHOP_UI = 26;
    static constexpr std::uint32_t TUTO_TYPE_CARD_COMPOSE = 47;
    // From this stage level's clear on the premium card package comes first.
    static constexpr std::uint32_t PREMIUM_PACKAGE_STAGE_LV = 30;

    card_shop();
    ~card_shop() override;

    // {index, type} (or {pick_card_index, pick_type}): a card to reveal.
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    // The shop's controls go for a reveal or the lesson's opening.
    void hide_ui();
    // Back to the controls: equip slots, stat, prices and the list again.
    void refresh(std::int32_t in_slot, bool in_need_list_refresh);
    // Where the bottom row stands on a screen of that height.
    static double button_row_y(double in_screen_height);

    const std::shared_ptr<ani::card_appear_field>& field() const { return field_; }
    const std::shared_ptr<rt::container>& card_layer() const { return layer_; }
    const std::shared_ptr<rt::container>& bottom_bar() const { return bottom_; }
    const std::shared_ptr<list>& card_list() const { return list_; }
    const std::shared_ptr<tab::tab_list>& tabs() const { return tabs_; }
    const std::shared_ptr<equip::equip>& equip_panel() const { return equip_; }
    const std::shared_ptr<stat::stat>& stat_panel() const { return stat_; }
    const std::shared_ptr<btn::btn_pick>& btn_normal() const { return btn_normal_; }
    const std::shared_ptr<btn::btn_pick>& btn_rare() const { return btn_rare_; }
    const std::shared_ptr<util::gpu::text_button>& btn_reinforce() const { return btn_reinforce_; }
    const std::shared_ptr<util::gpu::text_button>& btn_compose() const { return btn_compose_; }
    const std::shared_ptr<popups::survival_start_info::item::slot::lock_small>& compose_lock() const {
        return compose_lock_;
    }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }
    std::int32_t reserved_index() const { return reserved_index_; }

protected:
    void init() override;
    void on_build_failed() override;
    void init_contents() override;
    bool set_group_rect() override;
    void onShow() override;
    void onHide() override;

private:
    void init_layer();
    void init_bottom_bar();
    void init_buttons();
    void set_contents();
    // The controls and the currency bar again.
    void show_controls(std::int32_t in_slot);
    void show_layer();
    void refresh_compose();
    void start_reveal(std::int32_t in_index, std::int32_t in_pick_type, bool in_need_hide_shop);
    void offer_packages();
    void listen();

    std::shared_ptr<ani::card_appear_field> field_;
    std::shared_ptr<rt::container> layer_;
    std::shared_ptr<rt::container> bottom_;
    std::shared_ptr<list> list_;
    // The sheet the labels of the list's cards draw from, made with the first list.
    std::shared_ptr<rt::text_sheet> list_sheet_;
    std::shared_ptr<tab::tab_list> tabs_;
    std::shared_ptr<equip::equip> equip_;
    std::shared_ptr<stat::stat> stat_;
    std::shared_ptr<btn::btn_pick> btn_normal_;
    std::shared_ptr<btn::btn_pick> btn_rare_;
    std::shared_ptr<util::gpu::text_button> btn_reinforce_;
    std::shared_ptr<util::gpu::text_button> btn_compose_;
    std::shared_ptr<popups::survival_start_info::item::slot::lock_small> compose_lock_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::int32_t reserved_index_ = -1;
    std::int32_t reserved_type_ = -1;
    bool did_hide_stage_ = false;
    bool is_closing_ = false;
    rt::subscription refresh_sub_;
    rt::subscription visible_sub_;
    rt::subscription pick_sub_;
    rt::subscription tuto_sub_;
};

}  // namespace ui::card_shop
