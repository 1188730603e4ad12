/*
 * Lays a caption and an item icon over a stretched button, and on a press either selects the item
 * or opens its shop. The constructor builds the button and caption with no item yet. set_info()
 * then settles the caption and, through is_have_, the branch a press will take, so the two agree.
 * on_click() checks its own state and then the owner's guard before it acts, and calls the owner's
 * callback last. clear() goes back to no item, a state in which presses are ignored.
 */
#include "ui/popups/item_suggest/btn_confirm.h"

#include "common_lib/font/font_finder.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/item/item_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::item_suggest {

namespace {

using logic::lang::lang_enum;
using ui::util::gpu::util;
// The button stretches the half-size type-6 art by its fixed edges.
constexpr const util::scale9_type& GRID = util::SCALE9_BTN_TYPE6;
constexpr double ICON_X = 26;
// The icon spans 26 to 86, so the caption starts 10 units past it and gets 320 - 96 - 28 = 196
// units of width.
constexpr double LABEL_X = 96;
constexpr double LABEL_RIGHT_MARGIN = 28;
constexpr unsigned LABEL_SIZE = 32;

}  // namespace

btn_confirm::btn_confirm(const std::shared_ptr<rt::texture>& in_up, const std::shared_ptr<rt::texture>& in_down,
                         std::function<bool()> in_may_press, std::function<void()> in_on_done)
    : may_press_(std::move(in_may_press)), on_done_(std::move(in_on_done)) {
    btn_ = util::init_scale9_btn(
        nullptr, in_up, in_down, nullptr, [this](rt::event&) { on_click(); }, 0, 0, WIDTH, HEIGHT,
        GRID.left, GRID.top, GRID.right, GRID.bottom, nullptr);
    if (btn_) add_child(btn_);
    txt_ = util::init_text(nullptr, LABEL_X, 0, WIDTH - LABEL_X - LABEL_RIGHT_MARGIN, HEIGHT - 6, LABEL_SIZE, 0xFFFFFF,
                           common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::right,
                           rt::v_align::center);
    // The caption lies over the button, so it must let touches through to it.
    txt_->set_touchable(false);
    // White on the lit face: its deepened rim keeps the caption read.
    ui::util::gpu::caption_rim::apply(*txt_, ui::util::gpu::caption_rim::face_of(in_up));
    add_child(txt_);
}

bool btn_confirm::set_info(std::uint32_t in_item_index) {
    item_index_ = in_item_index;
    auto& items = logic::item::item_info_manager::getInstance();
    if (auto texture = items.get_texture(in_item_index)) {
        if (!img_item_) {
            // (96 - 60) / 2 - 3 = 15 puts the icon's middle at 45, level with the middle of the
            // caption's box, which is 96 - 6 = 90 high.
            img_item_ = util::init_img_using_texture(nullptr, texture, ICON_X, (HEIGHT - ICON_SIZE) / 2 - 3);
            // Index 1 is just above the button and below the caption; without a button the icon
            // goes to the bottom.
            add_child_at(img_item_, btn_ ? 1 : 0);
        } else {
            img_item_->set_texture(texture);
        }
        // Set for a new and a reused image alike, as item textures may differ in size.
        img_item_->set_width(ICON_SIZE);
        img_item_->set_height(ICON_SIZE);
        img_item_->set_visible(true);
    } else if (img_item_) {
        // An item without a texture must not show the icon of the item before it.
        img_item_->set_visible(false);
    }
    // The count is read here and not again at the press, which follows what the caption promised.
    is_have_ = 0 < items.get_count(in_item_index);
    txt_->set_text(logic::lang::text_of(is_have_ ? lang_enum::TXT_DO_EQUIP : lang_enum::TXT_GO_TO_BUY));
    return true;
}

void btn_confirm::on_click() {
    if (did_click_ || ITEM_NONE == item_index_) return;
    if (may_press_ && !may_press_()) return;
    // Set before the actions below, so that a second press arriving while they run is turned away.
    did_click_ = true;
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    if (is_have_) {
        // Selected for the coming run; the item step redraws its slot on
        // the refresh and the item is not spent until the run uses it.
        logic::item::item_info_manager::getInstance().set_use_state(item_index_, logic::item::item_enum::IS_USED_STATE);
        logic::item::item_manager::getInstance().dispatch_refresh_item(item_index_);
    } else {
        ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_ITEM_SHOP,
                                                          rt::payload(item_index_));
    }
    // Comes last because it closes the popup that owns this button; no member is used after it.
    if (on_done_) on_done_();
}

bool btn_confirm::clear() {
    btn_ = util::clear_sprite(btn_);
    img_item_ = util::clear_img(img_item_, false);
    txt_ = util::clear_text(txt_);
    may_press_ = nullptr;
    on_done_ = nullptr;
    item_index_ = ITEM_NONE;
    is_have_ = false;
    did_click_ = false;
    return true;
}

}  // namespace ui::popups::item_suggest
