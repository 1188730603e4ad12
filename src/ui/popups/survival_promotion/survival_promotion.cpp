/*
 * Tells the player which league their current percentage leads to. show() stores the payload's
 * numbers, opens the popup and lets fill() write the texts and request the league's badge, which
 * arrives later in a callback. The text fields fill() writes to are made in init_contents(). A
 * liveness watch joins that callback to the popup, and both clear() and the destructor end it.
 */
#include "ui/popups/survival_promotion/survival_promotion.h"

#include <string>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/font/font_finder.h"
#include "conf.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/survival/league/league_info_manager.h"
#include "runtime/display/texture.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_promotion {

namespace {
using logic::lang::lang_enum;
using logic::lang::text_of;
using gpu_util = ui::util::gpu::util;

constexpr double DESC_Y = 88, DESC_HEIGHT = 44;
constexpr double BADGE_Y = 134;
constexpr double LEAGUE_X = 210;
constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF, LEAGUE_COLOR = 0xFFE27A;

logic::survival::league::league_info_manager& leagues() {
    return logic::survival::league::league_info_manager::getInstance();
}
}  // namespace

survival_promotion::survival_promotion() : popup(true, true, 0.5) { set_removed_when_hidden(); }

// Covers a popup destroyed without clear(): a badge load still under way must not call back into a
// dead object.
survival_promotion::~survival_promotion() { alive_.end(); }

void survival_promotion::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void survival_promotion::init_contents() {
    init_group();
    // The confirm handler gets a weak pointer because the popup owns the frame, and a shared
    // pointer kept in the frame's button would be a cycle that holds the popup alive.
    std::weak_ptr<survival_promotion> me = self<survival_promotion>();
    frame_ = survival_common::survival_frame::build(group_, atlas_, [me] {
        // frame_.confirm is read at the press, not at the build, since frame_ is assigned only
        // after build() returns.
        if (auto self = me.lock()) self->close_by(self->frame_.confirm);
    });
    set_back_button(frame_.confirm);
    img_bg_ = frame_.bg;
    const double width = frame_.width;
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_desc_ = gpu_util::init_text(group_, 24, DESC_Y, width - 48, DESC_HEIGHT, 26, UP_COLOR, fonts.title_font_gpu(),
                                    rt::h_align::center, rt::v_align::center);
    txt_league_desc_ = gpu_util::init_text(group_, LEAGUE_X, BADGE_Y + 14, width - LEAGUE_X - 24, 40, 24, LABEL_COLOR,
                                           fonts.title_font_gpu(), rt::h_align::left, rt::v_align::center);
    txt_league_name_ = gpu_util::init_text(group_, LEAGUE_X, BADGE_Y + 58, width - LEAGUE_X - 24, 44, 32, LEAGUE_COLOR,
                                           fonts.title_font_gpu(), rt::h_align::left, rt::v_align::center);
    complete_init();
}

bool survival_promotion::show(const rt::payload& in_obj) {
    // A null payload leaves the stored numbers alone; they are 0 at first and again after clear().
    if (!in_obj.is_null()) {
        total_percent_ = in_obj["total_percent"].as_int(0);
        current_league_ = static_cast<std::uint32_t>(in_obj["current_league"].as_uint(0));
        new_league_ = static_cast<std::uint32_t>(in_obj["new_league"].as_uint(0));
    }
    if (!popup::show(in_obj)) return false;
    // League 0 means no league. The popup is already open at this point, so it has to be hidden
    // again before false is returned. fill() is skipped, and no badge is requested.
    if (0 == current_league_) {
        hide(false);
        return false;
    }
    fill();
    return true;
}

void survival_promotion::fill() {
    // A lower number is a higher league: from 3 to 2 takes the up texts, while 3 to 4, or an
    // unchanged 3, takes the down texts.
    const bool up = is_promotion();
    txt_desc_->set_text(logic::lang::lang_format::fill(
        text_of(lang_enum::TXT_SURVIVAL_PROMOTION_TARGET),
        {std::to_string(total_percent_),
         text_of(up ? lang_enum::TXT_SURVIVAL_CONDIDATE_UP : lang_enum::TXT_SURVIVAL_CONDIDATE_DOWN)}));
    txt_desc_->set_color(up ? UP_COLOR : DOWN_COLOR);
    txt_league_desc_->set_text(text_of(up ? lang_enum::TXT_SURVIVAL_WILL_BE_UP : lang_enum::TXT_SURVIVAL_WILL_BE_DOWN));
    txt_league_name_->set_text(leagues().get_name(new_league_));
    load_badge();
}

void survival_promotion::load_badge() {
    const std::string file = leagues().get_filename(new_league_);
    // A league without a badge file still shows its name and texts, just no picture.
    if (file.empty()) return;
    rt::liveness_watch alive = alive_.watch();
    common_lib::file_loader::file_loader::getInstance().load_img(
        conf::cdnurl() + file, [this, alive](const std::string&, const rt::bitmap& in_bitmap) {
            // The watch is a copy held by the callback and must be tested first: group_ is reached
            // through this, which may no longer exist.
            if (!alive || in_bitmap.empty() || !group_) return;
            // Centres the badge in the space left of the texts and then moves it 24 to the right:
            // (210 - 115) / 2 + 24 = 71.5, so it ends at 186.5, short of the texts at 210.
            img_badge_ = gpu_util::init_img_using_bitmap(group_, in_bitmap, (LEAGUE_X - BADGE_SIZE) / 2 + 24, BADGE_Y);
            if (!img_badge_) return;
            img_badge_->set_width(BADGE_SIZE);
            img_badge_->set_height(BADGE_SIZE);
        });
}

// The watch ends first, so a badge that arrives late cannot add a picture to a popup being taken
// down. Zeroing the leagues matters too: a later show() without a payload then finds league 0 and
// closes instead of repeating old numbers.
bool survival_promotion::clear() {
    alive_.end();
    frame_.clear();
    img_badge_ = gpu_util::clear_img(img_badge_);
    txt_desc_ = gpu_util::clear_text(txt_desc_);
    txt_league_desc_ = gpu_util::clear_text(txt_league_desc_);
    txt_league_name_ = gpu_util::clear_text(txt_league_name_);
    current_league_ = new_league_ = 0;
    total_percent_ = 0;
    return popup::clear();
}

}  // namespace ui::popups::survival_promotion
