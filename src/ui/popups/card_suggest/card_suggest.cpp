/*
 * Shows a notice whose text comes from the opener and leads on to the card shop. init asks for the
 * shared panel atlas, init_contents builds the widgets on it, and show fills in the text and the
 * picture for the current opening. Both click handlers hold the popup weakly, so the buttons do
 * not keep their own popup alive.
 */
#include "ui/popups/card_suggest/card_suggest.h"

#include "common_lib/font/font_finder.h"
#include "conf.h"
#include "logic/card/card_manager.h"
#include "logic/enums.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/popups/card_suggest/suggest_panel.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_suggest {

namespace {
using logic::lang::lang_enum;
using ui::util::gpu::util;
constexpr double TITLE_Y = 34;
// The bands stack without overlap: picture 100 to 384, description 396 to 492, confirm button from
// 506.
constexpr double PICTURE_Y = 100;
constexpr double DESC_Y = 396;
constexpr double DESC_HEIGHT = 96;
constexpr double CONFIRM_Y = 506;
constexpr std::uint32_t TITLE_COLOR = 0x4B351E;
constexpr std::uint32_t DESC_COLOR = 0x4A2C1A;
}  // namespace

card_suggest::card_suggest() : popup(true, true) { set_removed_when_hidden(); }

card_suggest::~card_suggest() = default;

void card_suggest::init() {
    show_loading_circle();
    make_atlas(suggest_panel::PATH);
}

void card_suggest::init_contents() {
    init_group();
    img_bg_ = suggest_panel::build(group_, atlas_);
    // Without the panel image the fallback width still places everything: 540 leaves the
    // description 468 wide, with 36 free on each side.
    const double width = img_bg_ ? img_bg_->width() : suggest_panel::WIDTH;
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = util::init_text(group_, 0, TITLE_Y, width, 52, 36, TITLE_COLOR, fonts.title_font_gpu(),
                                 rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(logic::lang::text_of(lang_enum::TXT_CARD_SUGGEST));
    txt_desc_ = util::init_text(group_, 36, DESC_Y, width - 72, DESC_HEIGHT, 27, DESC_COLOR, fonts.string_font_gpu(),
                                rt::h_align::center, rt::v_align::center);
    txt_desc_->set_word_wrap(true);
    std::weak_ptr<card_suggest> me = self<card_suggest>();
    btn_confirm_ = util::init_btn_type6(group_, 0, CONFIRM_Y, logic::lang::text_of(lang_enum::TXT_GO_TO_PICK),
                                        [me](rt::event&) {
                                            if (auto self = me.lock()) self->on_confirm();
                                        });
    // The button is made at x 0 and centred afterwards, because its width is known only once it
    // exists.
    if (btn_confirm_) btn_confirm_->set_x((width - btn_confirm_->width()) / 2);
    btn_close_ = suggest_panel::make_close(group_, width, [me](rt::event&) {
        // btn_close_ is read at click time; it is still unassigned when this lambda is made.
        if (auto self = me.lock()) self->close_by(self->btn_close_);
    });
    set_back_button(btn_close_);
    complete_init();
}

bool card_suggest::show(const rt::payload& in_obj) {
    // A payload with neither form keeps the text of the previous opening.
    if (rt::payload::kind::text == in_obj.type()) text_ = in_obj.as_text();
    if (in_obj.has("text")) text_ = in_obj["text"].as_text();
    if (!popup::show(in_obj)) return false;
    // Only its two buttons close it.
    remove_click_event();
    // Reached only after popup::show has accepted, so a refused opening does not mark the
    // suggestion as seen.
    logic::game::save_data::getInstance().set_show_card_suggest();
    txt_desc_->set_text(text_);
    // A missing picture leaves its place empty.
    picture_.load_file(conf::cdnurl() + logic::enums::IMG_BASE_PATH + PICTURE, group_, (group_width_ - PICTURE_SIZE) / 2,
                       PICTURE_Y, PICTURE_SIZE);
    return true;
}

void card_suggest::on_confirm() {
    // When act_once refuses, neither the hide nor the shop call runs, so a repeated click cannot
    // open the shop again.
    if (!act_once()) return;
    press(btn_confirm_);
    hide();
    logic::card::card_manager::getInstance().show_card_shop(-1, -1);
}

bool card_suggest::clear() {
    picture_.clear();
    txt_title_ = util::clear_text(txt_title_);
    txt_desc_ = util::clear_text(txt_desc_);
    btn_confirm_ = util::clear_text_btn(btn_confirm_);
    btn_close_ = util::clear_btn(btn_close_);
    return popup::clear();
}

}  // namespace ui::popups::card_suggest
