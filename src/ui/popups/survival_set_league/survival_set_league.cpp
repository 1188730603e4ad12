/*
 * Announces the league a player has been placed in, with its badge and a line on how it compares
 * with the previous one. show stores the two leagues and, once the base popup accepts the show,
 * writes the texts through league_text and describe and starts loading the badge. The badge
 * arrives through a weak reference, so the popup may be closed or shown again in between. League 0
 * stands for no league: as the current one it hides the popup, as the previous one it selects the
 * refresh description.
 */
#include "ui/popups/survival_set_league/survival_set_league.h"

#include <algorithm>
#include <cstdlib>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/font/font_finder.h"
#include "conf.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/survival/league/league_info_manager.h"
#include "runtime/display/texture.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_set_league {

namespace {
using logic::lang::lang_enum;
using logic::lang::lang_format;
using logic::lang::text_of;
using ui::util::gpu::util;

// The decoration's lower edge lies this far below the frame's top: one 100 high is placed at y
// -70.
constexpr double DECO_OVER_RIM = 30;
// The shared frame stretched to hold the badge, the league and the description.
constexpr double FRAME_HEIGHT = 480;
constexpr double NAME_Y = 22;
constexpr double BADGE_Y = 80;
constexpr double LEAGUE_Y = 200, LEAGUE_HEIGHT = 36;
constexpr double DESC_MARGIN_X = 30, DESC_GAP = 6;
constexpr double BUTTON_BOTTOM_MARGIN = 24;
constexpr unsigned LEAGUE_SIZE = 27, DESC_SIZE = 24, LABEL_SIZE = 30;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;

std::string league_text(std::uint32_t in_league) {
    return lang_format::fill(text_of(lang_enum::TXT_SURVIVAL_LEAGUE2),
                             {logic::survival::league::league_info_manager::getInstance().get_name(in_league)});
}
}  // namespace

survival_set_league::survival_set_league() : popup(true, true) { set_removed_when_hidden(); }

survival_set_league::~survival_set_league() = default;

void survival_set_league::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<survival_set_league>(
        ui::popup::gpu::popup_enums::POPUP_SURVIVAL_SET_LEAGUE);
}

void survival_set_league::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(PATH);
}

void survival_set_league::init_contents() {
    init_group();
    img_bg_ = util::init_img(group_, atlas_, "bg");
    // Stretched before the height is read below, so the button and the description are placed
    // against 480 and not the picture's own height.
    if (img_bg_) img_bg_->set_height(FRAME_HEIGHT);
    const double width = img_bg_ ? img_bg_->width() : 0;
    const double height = img_bg_ ? img_bg_->height() : 0;
    img_deco_ = util::init_img(group_, atlas_, "deco");
    if (img_deco_) img_deco_->set_position((width - img_deco_->width()) / 2, DECO_OVER_RIM - img_deco_->height());
    img_name_ = util::init_img(group_, atlas_, "name");
    if (img_name_) img_name_->set_position((width - img_name_->width()) / 2, NAME_Y);
    std::weak_ptr<survival_set_league> me = self<survival_set_league>();
    btn_confirm_ = util::init_btn(
        group_, atlas_, "btn", "",
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_confirm();
        },
        0, 0, true);
    set_back_button(btn_confirm_);
    // Measured up from the frame's bottom: a button 60 high gives 480 - 24 - 60 = 396. Without a
    // button the description may reach down to the bottom, less its gap.
    const double button_top = btn_confirm_ ? height - BUTTON_BOTTOM_MARGIN - btn_confirm_->height() : height;
    const auto& fonts = common_lib::font::font_finder::getInstance();
    if (btn_confirm_) {
        btn_confirm_->set_position((width - btn_confirm_->width()) / 2, button_top);
        // A child of the button, so its box starts at 0, 0 and moves with the button.
        txt_btn_ = util::init_text(btn_confirm_, 0, 0, btn_confirm_->width(), btn_confirm_->height(), LABEL_SIZE,
                                   TEXT_COLOR, fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
        txt_btn_->set_text(text_of(lang_enum::TXT_CONFIRM2));
        ui::util::gpu::caption_rim::apply(*txt_btn_, ui::util::gpu::caption_rim::face_of(btn_confirm_->up_texture()));
    }
    txt_league_ = util::init_text(group_, 0, LEAGUE_Y, width, LEAGUE_HEIGHT, LEAGUE_SIZE, TEXT_COLOR,
                                  fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    const double desc_top = LEAGUE_Y + LEAGUE_HEIGHT + DESC_GAP;
    // Fills what lies between the league line and the button: with the button at 396 it runs from
    // 200 + 36 + 6 = 242 to 396 - 6 = 390, so it is 148 high.
    txt_desc_ = util::init_text(group_, DESC_MARGIN_X, desc_top, width - 2 * DESC_MARGIN_X,
                                button_top - DESC_GAP - desc_top, DESC_SIZE, TEXT_COLOR, fonts.title_font_gpu(),
                                rt::h_align::center, rt::v_align::center);
    complete_init();
}

std::string survival_set_league::describe(std::uint32_t in_league, std::uint32_t in_prev_league) {
    // Checked first, because a move counted from 0 would read as a drop by the whole league
    // number.
    if (0 == in_prev_league) return text_of(lang_enum::TXT_SURVIVAL_REFRESH_DESC);
    const std::string line = league_text(in_league);
    // Widened to signed before subtracting, as 3 - 5 in std::uint32_t would wrap to 4294967294.
    // From league 5 to league 3 the move is -2, so the text gets the count 2 and the up wording.
    const std::int64_t move = static_cast<std::int64_t>(in_league) - static_cast<std::int64_t>(in_prev_league);
    if (0 == move) return lang_format::fill(text_of(lang_enum::TXT_SURVIVAL_BATCH_RESULT1), {line});
    // A smaller league number is a higher league.
    const std::string way = text_of(0 > move ? lang_enum::TXT_SURVIVAL_DID_CONDIDATE_UP
                                             : lang_enum::TXT_SURVIVAL_DID_CONDIDATE_DOWN);
    return lang_format::fill(text_of(lang_enum::TXT_SURVIVAL_BATCH_RESULT2),
                             {line, std::to_string(std::llabs(move)), way});
}

bool survival_set_league::show(const rt::payload& in_obj) {
    if (!in_obj.is_null()) {
        // Negative numbers become 0 before the cast and so count as no league.
        league_ = static_cast<std::uint32_t>(std::max<std::int64_t>(0, in_obj[KEY_CURRENT_LEAGUE].as_int(0)));
        prev_league_ = static_cast<std::uint32_t>(std::max<std::int64_t>(0, in_obj[KEY_PREV_LEAGUE].as_int(0)));
    }
    if (!popup::show(in_obj)) return false;
    if (0 == league_) {
        hide(false);
        return false;
    }
    txt_league_->set_text(league_text(league_));
    txt_desc_->set_text(describe(league_, prev_league_));
    load_badge(logic::survival::league::league_info_manager::getInstance().get_filename(league_));
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_LEVEL_UP);
    return true;
}

void survival_set_league::load_badge(const std::string& in_file) {
    if (in_file.empty()) return;
    std::weak_ptr<survival_set_league> me = self<survival_set_league>();
    common_lib::file_loader::file_loader::getInstance().load_img(
        conf::cdnurl() + in_file,
        [me](const std::string&, const rt::bitmap& in_bitmap) {
            auto self = me.lock();
            // By the time the picture comes the popup may be gone, or cleared and without its
            // group, and an empty bitmap has nothing to draw. In each case the badge is left as it
            // was.
            if (!self || !self->group_ || in_bitmap.empty()) return;
            auto picture = rt::texture::from_bitmap(rt::bitmap(in_bitmap));
            // An image from an earlier load is reused, so a second badge replaces the first
            // instead of lying on top of it.
            if (!self->img_badge_) {
                const double width = self->img_bg_ ? self->img_bg_->width() : BADGE_SIZE;
                self->img_badge_ =
                    util::init_img_using_texture(self->group_, picture, (width - BADGE_SIZE) / 2, BADGE_Y);
            } else {
                self->img_badge_->set_texture(picture);
            }
            if (!self->img_badge_) return;
            // Applied after either path, so the badge keeps its size whatever the picture
            // measures.
            self->img_badge_->set_width(BADGE_SIZE);
            self->img_badge_->set_height(BADGE_SIZE);
        },
        true);
}

void survival_set_league::on_confirm() { close_by(btn_confirm_); }

bool survival_set_league::clear() {
    img_deco_ = util::clear_img(img_deco_);
    img_name_ = util::clear_img(img_name_);
    img_badge_ = util::clear_img(img_badge_);
    txt_league_ = util::clear_text(txt_league_);
    txt_desc_ = util::clear_text(txt_desc_);
    txt_btn_ = util::clear_text(txt_btn_);
    btn_confirm_ = util::clear_btn(btn_confirm_);
    // Zeroed leagues make a show without an argument end at the check for league 0.
    league_ = 0;
    prev_league_ = 0;
    return popup::clear();
}

}  // namespace ui::popups::survival_set_league
