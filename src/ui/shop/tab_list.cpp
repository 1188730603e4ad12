/*
 * Builds the strip of tab buttons and keeps track of the selected one. A tap calls the callback
 * given to make() and plays a sound, but marks nothing itself; the marking changes when
 * select_tab() is called.
 */
#include "ui/shop/tab_list.h"

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/util/gpu/util.h"

namespace ui::shop {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
// Used when the normal texture is not there; build() and strip_width() must fall back alike, or
// the strip's width would not fit its buttons.
constexpr double TAB_WIDTH = 150;
}  // namespace

std::shared_ptr<tab_list> tab_list::make(select_fn in_select) {
    auto made = std::make_shared<tab_list>();
    made->build(std::move(in_select));
    return made;
}

void tab_list::build(select_fn in_select) {
    const auto normal = gpu_util::common_texture("tab/normal");
    const auto selected = gpu_util::common_texture("tab/select");
    const auto badge = gpu_util::common_texture("tab/new");
    // The position in this array is the tab index handed to the callback, so reordering the labels
    // alone would make taps select the wrong tab.
    const std::int32_t labels[TAB_COUNT] = {lang_enum::TXT_SHOP_TAB_HEART, lang_enum::TXT_SHOP_TAB_GOLD,
                                            lang_enum::TXT_SHOP_TAB_RUBY};
    const double width = normal ? normal->width() : TAB_WIDTH;
    for (std::uint32_t tab = 0; tab < TAB_COUNT; ++tab) {
        auto button = std::make_shared<ui::popups::message::tab_btn>(
            normal, selected, badge, logic::lang::text_of(labels[tab]), [in_select, tab](rt::event&) {
                if (in_select) in_select(tab);
                sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
            });
        // With the fallback width the buttons stand at 0, 158 and 316, and strip_width() gives
        // 466.
        button->set_position(tab * (width + GAP), 0);
        add_child(button);
        tabs_[tab] = button;
    }
}

double tab_list::strip_width() const {
    const auto normal = gpu_util::common_texture("tab/normal");
    const double width = normal ? normal->width() : TAB_WIDTH;
    return TAB_COUNT * width + (TAB_COUNT - 1) * GAP;
}

bool tab_list::select_tab(std::uint32_t in_tab) {
    // The range test comes first, so the cast only sees 0 to 2 and can't meet NONE.
    if (TAB_COUNT <= in_tab || static_cast<std::int32_t>(in_tab) == selected_) return false;
    for (std::uint32_t tab = 0; tab < TAB_COUNT; ++tab) {
        if (!tabs_[tab]) continue;
        if (tab == in_tab) tabs_[tab]->select();
        else tabs_[tab]->unselect();
    }
    selected_ = static_cast<std::int32_t>(in_tab);
    return true;
}

void tab_list::clear() {
    for (auto& button : tabs_) {
        if (button) button->clear();
        button = gpu_util::clear_sprite(button);
    }
    // With NONE no tab counts as selected, so a later select_tab() is not refused as a repeat.
    selected_ = NONE;
}

}  // namespace ui::shop
