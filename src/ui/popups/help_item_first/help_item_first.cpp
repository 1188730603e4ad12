/*
 * Introduces one item in a popup with its picture and a line of text that names it. The item's
 * index comes in as a number in the payload of show, which stores it, lets the base class show the
 * popup and then loads the picture and fills in the text. The fixed parts are built once in
 * init_contents, after init has asked for the atlas. Closing goes through on_close, which also
 * moves the item guide tutorial on if that is the one playing.
 */
#include "ui/popups/help_item_first/help_item_first.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/help/itutorial_manager.h"
#include "logic/item/item_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::help_item_first {

namespace {

using common_lib::image::image_manager;
using logic::lang::lang_enum;
using ui::util::gpu::util;

// Centres the picture across the panel, so it follows when either size changes.
constexpr double PICTURE_X = (help_item_first::WIDTH - item_suggest::item_picture::SIZE) / 2;
constexpr double PICTURE_Y = 46;
constexpr double DESC_Y = 344;
constexpr double DESC_HEIGHT = 110;
constexpr double DESC_MARGIN = 22;
constexpr std::uint32_t DESC_COLOR = 0x000000;
// The panel's own touch area: a plain rectangle all but invisible.
constexpr double TOUCH_AREA_ALPHA = 0.01;
// The tutorial type of the item guide, which opens this popup.
constexpr std::uint32_t TUTORIAL_ITEM_GUIDE = 12;

}  // namespace

help_item_first::help_item_first() : popup(false, true) { set_removed_when_hidden(); }

help_item_first::~help_item_first() = default;

void help_item_first::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<help_item_first>(
        ui::popup::gpu::popup_enums::POPUP_HELP_ITEM_FIRST);
}

void help_item_first::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(PATH);
}

void help_item_first::init_contents() {
    init_group();
    if (auto white = image_manager::getInstance().get_texture(util::BG_WHITE, false)) {
        // Made before the visible background. It is stretched over the whole panel and touchable,
        // so a tap on the panel itself has something to land on.
        img_bg_ = util::init_img_using_texture(group_, white);
        img_bg_->set_width(WIDTH);
        img_bg_->set_height(HEIGHT);
        img_bg_->set_alpha(TOUCH_AREA_ALPHA);
        img_bg_->set_touchable(true);
    }
    // The last two numbers are the texture's size less 40, so they follow the picture: 200 by 160
    // gives 160 and 120.
    if (auto bg = atlas_ ? atlas_->get_texture("bg") : nullptr)
        img_bg_scale9_ = util::init_scale9_img(group_, bg, 0, 0, WIDTH, HEIGHT, 40, 40, bg->width() - 40,
                                               bg->height() - 40);
    // The margin is taken off both sides, so the box is 44 narrower than the panel and stays
    // centred.
    txt_desc_ = util::init_text(group_, DESC_MARGIN, DESC_Y, WIDTH - 2 * DESC_MARGIN, DESC_HEIGHT, 24, DESC_COLOR,
                                common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::center,
                                rt::v_align::center);
    // Weak, because the popup owns the button that holds this callback.
    std::weak_ptr<help_item_first> me = self<help_item_first>();
    btn_close_ = util::init_btn_using_texture(
        group_,
        image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, "btn/btn_close"),
        nullptr,
        [me](rt::event&) {
            if (auto popup = me.lock()) popup->on_close();
        },
        0, 0, true);
    // The button hangs over the top right corner: its right edge lies 14 beyond the panel and its
    // top 14 above it, whatever its width.
    if (btn_close_) btn_close_->set_position(WIDTH - btn_close_->width() + 14, -14);
    set_back_button(btn_close_);
    complete_init();
}

void help_item_first::on_close() {
    // Once a click has been taken, further taps end here, so one close cannot move the tutorial on
    // twice.
    if (did_click_) return;
    close_by(btn_close_);
    // The item guide waits on this close to resume the run.
    if (!logic::help::is_tutorial_playing(TUTORIAL_ITEM_GUIDE)) return;
    if (logic::help::itutorial_manager* lessons = logic::help::itutorial_manager::get()) lessons->next_step();
}

bool help_item_first::show(const rt::payload& in_obj) {
    // Stored before the base call, so the index is kept even if popup::show returns false. A
    // payload that is not a number leaves the index unchanged.
    if (in_obj.is_number()) item_index_ = static_cast<std::uint32_t>(in_obj.as_uint(ITEM_NONE));
    // The group and the text field used below are made in init_contents, so nothing past this line
    // may run before the contents exist.
    if (!popup::show(in_obj)) return false;
    // Taps beside the panel belong to the run below.
    remove_click_event();
    picture_.load(item_index_, group_, PICTURE_X, PICTURE_Y);
    // The item's name is put into the translated sentence, so the wording stays with the language
    // texts.
    txt_desc_->set_text(logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_HELP_ITEM_FIRST_DESC),
                                                       {logic::item::item_info_manager::getInstance().get_name(item_index_)}));
    return true;
}

bool help_item_first::clear() {
    picture_.clear();
    img_bg_scale9_ = util::clear_scale9_img(img_bg_scale9_, false);
    txt_desc_ = util::clear_text(txt_desc_);
    btn_close_ = util::clear_btn(btn_close_);
    // Forgets the item, so a later show without a number does not bring back the old one.
    item_index_ = ITEM_NONE;
    return popup::clear();
}

}  // namespace ui::popups::help_item_first
