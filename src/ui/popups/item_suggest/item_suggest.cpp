/*
 * Builds the suggestion panel once and fills it for the item given to show(). show() stores the
 * index, and when the base popup reports that it is up, set_info() passes the item on to the
 * button, the picture loader and the description. The button calls back into the popup twice:
 * first to ask whether a press may act, then to hide it. The two index fields differ in role:
 * item_index_ is the item asked for, current_item_index_ the one already drawn.
 */
#include "ui/popups/item_suggest/item_suggest.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/item/item_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::item_suggest {

namespace {

using logic::lang::lang_enum;
using ui::util::gpu::util;

constexpr double WIDTH = 540;
constexpr double TITLE_Y = 34;
// The picture is 284 units high and so ends at 388, 12 above the description, which itself ends at
// 496, 18 above the button.
constexpr double PICTURE_Y = 104;
constexpr double DESC_Y = 400;
constexpr double DESC_HEIGHT = 96;
constexpr double CONFIRM_Y = 514;
constexpr double CORNER_INSET = 14;
constexpr std::uint32_t TITLE_COLOR = 0x4B351E;
constexpr std::uint32_t DESC_COLOR = 0x4A2C1A;

}  // namespace

item_suggest::item_suggest() : popup(true, true) { set_removed_when_hidden(); }

item_suggest::~item_suggest() = default;

void item_suggest::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<item_suggest>(
        ui::popup::gpu::popup_enums::POPUP_ITEM_SUGGEST);
}

void item_suggest::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(PATH);
}

void item_suggest::init_contents() {
    init_group();
    // One sheet serves every phone, slow ones included, so the panel is
    // always drawn at its own size.
    img_bg_ = util::init_img(group_, atlas_, "bg");
    const double width = img_bg_ ? img_bg_->width() : WIDTH;
    // Without the background picture the height is 514 + 96 + 40 = 650, which leaves 40 units
    // below the button.
    const double height = img_bg_ ? img_bg_->height() : CONFIRM_Y + btn_confirm::HEIGHT + 40;
    // Places a corner ornament at the same inset from its two edges. On a panel 540 wide, a right
    // one 60 wide stands at 540 - 14 - 60 = 466. A missing picture gives null and is skipped.
    auto corner = [&](const char* in_name, bool in_right, bool in_bottom) {
        auto img = util::init_img(group_, atlas_, in_name);
        if (img)
            img->set_position(in_right ? width - CORNER_INSET - img->width() : CORNER_INSET,
                              in_bottom ? height - CORNER_INSET - img->height() : CORNER_INSET);
        return img;
    };
    img_deco_lt_ = corner("deco_lt", false, false);
    img_deco_rt_ = corner("deco_rt", true, false);
    img_deco_lb_ = corner("deco_lb", false, true);
    img_deco_rb_ = corner("deco_rb", true, true);
    img_deco_ = util::init_img(group_, atlas_, "deco");
    // Centred on the top edge, with its upper half standing out above the panel.
    if (img_deco_) img_deco_->set_position((width - img_deco_->width()) / 2, -img_deco_->height() / 2);

    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = util::init_text(group_, 0, TITLE_Y, width, 52, 36, TITLE_COLOR, fonts.title_font_gpu(),
                                 rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(logic::lang::text_of(lang_enum::TXT_ITEM_SUGGEST));
    txt_desc_ = util::init_text(group_, 36, DESC_Y, width - 72, DESC_HEIGHT, 27, DESC_COLOR, fonts.string_font_gpu(),
                                rt::h_align::center, rt::v_align::center);

    // The callbacks below are kept by children of this popup. A strong pointer in them would make
    // a cycle that keeps the popup alive, so each locks the weak one when called.
    std::weak_ptr<item_suggest> me = self<item_suggest>();
    btn_confirm_ = std::make_shared<btn_confirm>(
        util::common_texture("btn/btn_type6"), util::common_texture("btn/btn_type6_down"),
        [me] {
            auto popup = me.lock();
            return popup && popup->act_once();
        },
        [me] {
            // The locked pointer holds the popup until hide() returns, even if hiding lets go of
            // other references to it.
            if (auto popup = me.lock()) popup->hide();
        });
    btn_confirm_->set_position((width - btn_confirm::WIDTH) / 2, CONFIRM_Y);
    group_->add_child(btn_confirm_);
    btn_close_ = util::init_btn_using_texture(
        group_, util::common_texture("btn/btn_close"), nullptr,
        [me](rt::event&) {
            if (auto popup = me.lock()) popup->close_by(popup->btn_close_);
        },
        0, 0, true);
    // The button reaches 12 units past the right and the top edge of the panel.
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() + 12, -12);
    set_back_button(btn_close_);
    complete_init();
}

bool item_suggest::show(const rt::payload& in_obj) {
    // Stored before the base call, so the index is kept even when that returns false during
    // building. A payload that is not a number leaves the stored index as it is.
    if (in_obj.is_number()) item_index_ = static_cast<std::uint32_t>(in_obj.as_uint(ITEM_NONE));
    if (!popup::show(in_obj)) return false;
    set_info(item_index_);
    // Only the two buttons close the suggestion.
    remove_click_event();
    return true;
}

void item_suggest::set_info(std::uint32_t in_item_index) {
    // Saves loading the same picture twice. With no item given both indexes are ITEM_NONE, so
    // nothing is filled in, and the button, still without an item, ignores presses.
    if (in_item_index == current_item_index_) return;
    current_item_index_ = in_item_index;
    btn_confirm_->set_info(in_item_index);
    // Centred across the group; the picture arrives later, so the text and the button are ready
    // before it.
    picture_.load(in_item_index, group_, (group_width_ - item_picture::SIZE) / 2, PICTURE_Y);
    txt_desc_->set_text(logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_ITEM_SUGGEST_DESC),
                                                       {logic::item::item_info_manager::getInstance().get_name(in_item_index)}));
}

bool item_suggest::clear() {
    // Comes first so that a picture still loading cannot be added to the group while it is being
    // taken down.
    picture_.clear();
    for (auto* img : {&img_deco_, &img_deco_lt_, &img_deco_rt_, &img_deco_lb_, &img_deco_rb_})
        *img = util::clear_img(*img, false);
    txt_title_ = util::clear_text(txt_title_);
    txt_desc_ = util::clear_text(txt_desc_);
    btn_close_ = util::clear_btn(btn_close_);
    // Clears the button's own children and callbacks before the button itself is taken out of the
    // group.
    if (btn_confirm_) btn_confirm_->clear();
    btn_confirm_ = util::clear_sprite(btn_confirm_);
    // Must go back to none together with the views, or set_info() would skip the same item the
    // next time and leave the new views empty.
    current_item_index_ = ITEM_NONE;
    item_index_ = ITEM_NONE;
    return popup::clear();
}

}  // namespace ui::popups::item_suggest
