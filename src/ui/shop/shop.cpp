/*
 * Builds the shop panel and drives its tabs. init() starts the atlas, and init_contents() builds
 * the panel from it with one list for each tab. show() notes the tab asked for and, once the panel
 * is built, selects it, opens the popup, hides the world map's objects and raises the currency
 * bar; hide() undoes the last two where their flags say so. Both show() and the tab strip go
 * through select_tab(), which swaps the visible list and offers a package.
 */
#include "ui/shop/shop.h"

#include <vector>

#include "common_lib/font/font_finder.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/package_enum.h"
#include "logic/shop/package_info/package_info_manager.h"
#include "logic/shop/package_manager.h"
#include "logic/world/world_manager.h"
#include "runtime/text/text_field.h"
#include "runtime/text/text_sheet.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/shop/confirm_list.h"
#include "ui/shop/ruby_list.h"
#include "ui/tween/tween_enum.h"
#include "ui/util/gpu/util.h"

namespace ui::shop {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using logic::shop::goods_id;
using logic::shop::shop_enum;
using ui::popup::gpu::popup_enums;

constexpr double PANEL_WIDTH = 620;
constexpr double PANEL_HEIGHT = 800;
constexpr double PANEL_GRID = 36;
constexpr double PANEL_GRID_END = 60;
constexpr double FRAME_PAD = 10;
constexpr double TITLE_Y = 18;
constexpr double TITLE_HEIGHT = 52;
constexpr double TITLE_SIZE = 40;
constexpr std::uint32_t TITLE_COLOR = 0x6B3A1E;
constexpr double CLOSE_MARGIN = 12;
constexpr double TAB_Y = 82;
constexpr double LIST_Y = 160;
// Room for the title, the tabs' and the prices' labels at a phone's scale,
// also while the panel pops in (each open allocates and clears it).
constexpr int SHEET_WIDTH = 512;
constexpr int SHEET_HEIGHT = 512;

// The goods of a tab need consecutive numbers: a first number of 11 gives 11 to 16.
std::vector<goods_id> six_from(std::uint32_t in_first) {
    std::vector<goods_id> goods;
    for (std::uint32_t i = 0; i < 6; ++i) goods.push_back(goods_id{in_first + i});
    return goods;
}
}  // namespace

shop::shop() : popup(true, true) { set_removed_when_hidden(); }

shop::~shop() = default;

void shop::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void shop::init_contents() {
    // Makes group_, the parent of the parts below, so it has to come first.
    init_group();
    // The cards do not overlap: each texture of theirs draws in one call.
    group_->set_free_order(true);
    // A small nine-slice picture keeps the atlas small: it is read at every open.
    img_panel_ = gpu_util::init_scale9_img(group_, atlas_->get_texture("bg"), 0, 0, PANEL_WIDTH, PANEL_HEIGHT,
                                           PANEL_GRID, PANEL_GRID, PANEL_GRID_END, PANEL_GRID_END);
    const double width = PANEL_WIDTH;
    const double list_x = (width - shop_list::WIDTH) / 2;
    // Added before the lists, so it lies behind them; a rim of FRAME_PAD shows on each side of the
    // list.
    img_frame_ = gpu_util::init_scale9_img_type1(group_, list_x - FRAME_PAD, LIST_Y - FRAME_PAD,
                                                 shop_list::WIDTH + 2 * FRAME_PAD, shop_list::HEIGHT + 2 * FRAME_PAD);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = gpu_util::init_text(group_, 0, TITLE_Y, width, TITLE_HEIGHT, TITLE_SIZE, TITLE_COLOR,
                                     fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(logic::lang::text_of(lang_enum::TXT_SHOP));
    // The button and the tab strip belong to the shop, so a strong pointer in their callbacks
    // would keep the shop alive for good.
    std::weak_ptr<shop> me = self<shop>();
    btn_close_ = gpu_util::init_btn_using_texture(
        group_, gpu_util::common_texture("btn/btn_close"), nullptr,
        [me](rt::event&) {
            if (auto self = me.lock()) self->close_by(self->btn_close_);
        },
        0, 0, true);
    // Placed from the right edge: a button 60 wide stands at 620 - 60 - 12 = 548.
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() - CLOSE_MARGIN, CLOSE_MARGIN);
    set_back_button(btn_close_);

    tab_list_ = tab_list::make([me](std::uint32_t in_tab) {
        if (auto self = me.lock()) self->select_tab(in_tab);
    });
    tab_list_->set_position((width - tab_list_->strip_width()) / 2, TAB_Y);
    group_->add_child(tab_list_);

    // The slot is the tab number, which select_tab() uses as the index. Heart amounts are asked
    // about ungrouped, gold amounts grouped by thousands.
    lists_[shop_enum::TAB_HEART] =
        std::make_shared<confirm_list>(six_from(to_number(shop_enum::TYPE_HEART1)), lang_enum::TXT_BUY_HEART_CONFIRM, false);
    lists_[shop_enum::TAB_GOLD] =
        std::make_shared<confirm_list>(six_from(to_number(shop_enum::TYPE_GOLD1)), lang_enum::TXT_BUY_GOLD_CONFIRM, true);
    lists_[shop_enum::TAB_RUBY] = std::make_shared<ruby_list>(six_from(to_number(shop_enum::TYPE_RUBY1)));
    for (const auto& list : lists_) {
        list->init(atlas_);
        list->set_position(list_x, LIST_Y);
        group_->add_child(list);
    }
    // Made after the title, the tabs and the lists have joined the group, since the sheet is
    // handed to the labels found below it.
    text_sheet_ = std::make_shared<rt::text_sheet>(SHEET_WIDTH, SHEET_HEIGHT);
    // Every label of the panel draws from one sheet, so that labels batch.
    rt::text_field::set_sheet_below(*group_, text_sheet_);
    complete_init();
}

bool shop::show(const rt::payload& in_obj) {
    if (in_obj.is_number()) show_index_ = static_cast<std::uint32_t>(in_obj.as_uint());
    // Before the panel is built there are no lists to select, so the base class takes the call;
    // the tab is already noted in show_index_.
    if (!is_built()) return popup::show(in_obj);
    did_click_ = false;
    // False also means the tab is showing already, which leaves nothing to open.
    if (!select_tab(show_index_)) return true;
    const unsigned state = tween_state();
    // A panel at rest or still opening needed only the change of tab. In another tween state it
    // goes on and is shown anew.
    if (visible() && (ui::tween::tween_enum::STATE_STOP == state || ui::tween::tween_enum::STATE_PLAYING_SHOW == state))
        return true;
    popup::show(in_obj);
    // Only the close button closes the shop.
    remove_click_event();
    // Hidden once until hide() or clear() brings the objects back, so hide and show calls stay
    // paired.
    if (!did_hide_worldmap_) {
        logic::world::world_manager::getInstance().hide_worldmap_obj();
        did_hide_worldmap_ = true;
    }
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    // A bar that is already up was opened elsewhere: the flag is not set for it, and it stays when
    // the shop closes.
    if (!popups.is_show(popup_enums::POPUP_STAT)) is_shown_popup_stat_ = popups.show(popup_enums::POPUP_STAT);
    return true;
}

bool shop::select_tab(std::uint32_t in_tab) {
    // lists_ has TAB_COUNT slots, so this test also guards the index below.
    if (!tab_list_ || tab_list::TAB_COUNT <= in_tab) return false;
    const auto& list = lists_[in_tab];
    // Choosing the selected tab again stops here, so it does not offer the package a second time.
    if (!list || list == selected_) return false;
    if (selected_) selected_->hide();
    selected_ = list;
    selected_->show();
    tab_list_->select_tab(in_tab);
    offer_package(in_tab);
    return true;
}

// Every entry into a tab offers its package until it has been bought: the
// heart package on the heart tab, on the others the first-purchase package,
// then the VIP one. Only the purchase limits count, not the daily ones.
void shop::offer_package(std::uint32_t in_tab) const {
    using logic::shop::package_enum;
    const auto& packages = logic::shop::package_manager::getInstance();
    // Below zero means no offer, which leaves 0 usable as a package type.
    std::int32_t offer = -1;
    if (shop_enum::TAB_HEART == in_tab) {
        if (packages.is_enable_purchase(package_enum::TYPE_HEART)) offer = package_enum::TYPE_HEART;
    } else if (packages.is_enable_purchase(package_enum::TYPE_FIRST)) {
        offer = package_enum::TYPE_FIRST;
    } else if (packages.is_enable_purchase(package_enum::TYPE_VIP)) {
        offer = package_enum::TYPE_VIP;
    }
    if (0 > offer) return;
    const std::int32_t kind = logic::shop::package_info::package_info_manager::getInstance().popup_type(offer);
    // A package whose popup type is 0 or less opens nothing.
    if (0 < kind) ui::popup::gpu::popup_manager::getInstance().show(static_cast<unsigned>(kind));
}

const std::shared_ptr<shop_list>& shop::get_shop_list(std::uint32_t in_tab) const {
    // The result is a reference, so an unknown tab needs an empty pointer that outlives the call.
    static const std::shared_ptr<shop_list> none;
    return in_tab < lists_.size() ? lists_[in_tab] : none;
}

bool shop::hide(bool in_use_tween) {
    // When the base class refuses to hide, the list, the map and the bar stay as they are.
    if (!popup::hide(in_use_tween)) return false;
    if (selected_) selected_->hide();
    // Without this, the next show() on the same tab would find the list selected and return before
    // opening the panel.
    selected_.reset();
    if (did_hide_worldmap_) {
        logic::world::world_manager::getInstance().show_worldmap_obj();
        did_hide_worldmap_ = false;
    }
    if (is_shown_popup_stat_) {
        ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
        is_shown_popup_stat_ = false;
    }
    return true;
}

bool shop::set_group_rect() {
    // The group's size is the panel's, whatever its children measure.
    group_width_ = PANEL_WIDTH;
    group_height_ = PANEL_HEIGHT;
    return true;
}

void shop::onHide() {
    // The world map goes on with the arrival chain the shop held up.
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ);
    popup::onHide();
}

bool shop::clear() {
    // For a shop cleared without hide(): the flag is then still set and the map gets its objects
    // back. After hide() it does nothing.
    if (did_hide_worldmap_) {
        logic::world::world_manager::getInstance().show_worldmap_obj();
        did_hide_worldmap_ = false;
    }
    selected_.reset();
    for (auto& list : lists_) {
        // Slots are empty when the contents were never built. A list clears its own parts before
        // it is dropped.
        if (list) list->clear();
        list = gpu_util::clear_sprite(list);
    }
    if (tab_list_) tab_list_->clear();
    tab_list_ = gpu_util::clear_sprite(tab_list_);
    txt_title_ = gpu_util::clear_text(txt_title_);
    img_frame_ = gpu_util::clear_scale9_img(img_frame_, false);
    img_panel_ = gpu_util::clear_scale9_img(img_panel_, false);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    // The base class goes last, since the parts above live in its group and draw from its atlas.
    return popup::clear();
}

}  // namespace ui::shop
