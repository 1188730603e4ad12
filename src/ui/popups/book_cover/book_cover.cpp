/*
 * Shows a closed book with a caption, an animated page hint and a close button, and turns a
 * finished touch on the book into the chapter book popup. The world index arrives with the show
 * call, is kept in the popup and travels on as the payload of the next one. The contents are built
 * on the popup's group, which the tween then animates as a whole. The page hint has its own life:
 * it is started after a successful show, stopped on hiding and cleared before the base popup.
 */
#include "ui/popups/book_cover/book_cover.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "runtime/display/display_object.h"
#include "runtime/display/touch.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/book_cover/pop_in_fade_out.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::book_cover {

namespace {

using common_lib::image::image_manager;
using ui::popup::gpu::popup_enums;
using ui::popup::gpu::popup_manager;
using ui::util::gpu::util;

constexpr std::uint32_t OPEN_TEXT_COLOR = 0xFFF6E4;
constexpr double CLOSE_MARGIN = 6;
constexpr double OPEN_TEXT_X = 128;
constexpr double OPEN_TEXT_Y = 468;
constexpr double OPEN_TEXT_WIDTH = 296;
constexpr double OPEN_TEXT_HEIGHT = 64;
constexpr double NEXT_PAGE_SIZE = 80;

}  // namespace

book_cover::book_cover() : popup(true, true) { set_removed_when_hidden(); }

book_cover::~book_cover() = default;

void book_cover::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<book_cover>(popup_enums::POPUP_BOOK_COVER);
}

void book_cover::init() {
    // The loading circle is requested before the atlas, and the contents wait for init_contents.
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas("popups/book_cover/");
}

// One sheet serves every phone, slow ones included, so the book is always
// drawn at its own size.
void book_cover::init_contents() {
    // The group comes first because the book, the caption, the hint and the close button are all
    // added to it.
    init_group();
    img_bg_ = util::init_img(group_, atlas_, "book");
    const double width = img_bg_ ? img_bg_->width() : 0;
    const double height = img_bg_ ? img_bg_->height() : 0;
    if (img_bg_) {
        img_bg_->set_touchable(true);
        // The listener captures this popup directly, so its subscription is kept as a member and
        // clear drops it before the parts go.
        book_touch_ = img_bg_->add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch_book(in_event); });
    }
    // On the plate of the cover, right of the spine.
    txt_open_ = util::init_text(group_, OPEN_TEXT_X, OPEN_TEXT_Y, OPEN_TEXT_WIDTH, OPEN_TEXT_HEIGHT, 44, OPEN_TEXT_COLOR,
                                common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                rt::v_align::center);
    if (txt_open_) {
        txt_open_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_OPEN_BOOK));
        // The words lie over the book; left touchable, they could take the tap that is meant for
        // it.
        txt_open_->set_touchable(false);
    }
    deco_next_page_ = std::make_shared<ui::gpu::decoration>(NEXT_PAGE_FILE, NEXT_PAGE_ARMATURE, false);
    // Puts the hint's origin 80 + 10 = 90 units in from the right and bottom edges of the book.
    deco_next_page_->set_position(width - NEXT_PAGE_SIZE - 10, height - NEXT_PAGE_SIZE - 10);
    deco_next_page_->set_touchable(false);
    group_->add_child(deco_next_page_);
    deco_next_page_->init();
    auto close = image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, "btn/btn_close");
    btn_close_ = util::init_btn_using_texture(
        group_, close, nullptr, [this](rt::event&) { close_by(btn_close_); }, 0, 0, false);
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() - CLOSE_MARGIN, CLOSE_MARGIN);
    set_back_button(btn_close_);
    complete_init();
}

bool book_cover::init_tween() {
    // The tween needs the group as its target and is made once; a later call finds it and returns
    // false.
    if (!group_ || util_tween_) return false;
    util_tween_ = std::make_shared<pop_in_fade_out>(group_, TWEEN_DURATION);
    // The group is already centred: the pop keeps it on that box.
    refresh_tween_pos();
    return true;
}

bool book_cover::show(const rt::payload& in_obj) {
    // Stored before the base show runs. A payload that is no number leaves the index as it was,
    // which is 0 on a new popup.
    if (in_obj.is_number()) world_index_ = static_cast<std::int32_t>(in_obj.as_int());
    if (!popup::show(in_obj)) return false;
    if (deco_next_page_) deco_next_page_->show();
    return true;
}

void book_cover::on_touch_book(rt::event& in_event) {
    // Only the end of a touch on the book counts. This test stands before act_once, so that the
    // start or the moves of a touch do not reach that guard.
    if (!rt::get_touch(in_event, img_bg_.get(), rt::touch_phase::ended)) return;
    if (!act_once()) return;
    hide();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    popup_manager::getInstance().show(popup_enums::POPUP_CHAPTER_BOOK, rt::payload(world_index_));
}

void book_cover::onHide() {
    if (deco_next_page_) deco_next_page_->hide();
    popup::onHide();
}

// Clears from the outside in: first the touch listener, then the hint, which is cleared before it
// leaves its parent, then button and text, and the base popup last.
bool book_cover::clear() {
    book_touch_.reset();
    if (deco_next_page_) {
        deco_next_page_->clear();
        deco_next_page_->remove_from_parent();
        deco_next_page_.reset();
    }
    btn_close_ = util::clear_btn(btn_close_);
    txt_open_ = util::clear_text(txt_open_);
    return popup::clear();
}

}  // namespace ui::popups::book_cover
