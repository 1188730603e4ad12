/*
 * Draws the player's league plate and brings it in line with the survival records on request. The
 * constructor builds the fixed parts, and refresh() rewrites the texts, requests the badge and
 * decides whether the candidate mark shows and which way it points. The badge image is made when
 * its first picture arrives and is given new textures after that. clear() cuts off both the
 * pending badge loads and the pointer to the lobby.
 */
#include "ui/popups/survival_ready/grade.h"

#include <string>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/font/font_finder.h"
#include "conf.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/survival/league/league_info_manager.h"
#include "logic/survival/survival_manager.h"
#include "logic/survival/survival_my_info.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popups/survival_ready/lobby_face.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready {

namespace {

using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::util::gpu::util;

constexpr std::uint32_t NAME_COLOR = 0x3B2412;
constexpr std::uint32_t PERCENT_COLOR = 0x8A5A2B;
// Places on the plate: the badge on the left, the texts beside it, the
// info button at the right end and the mark over the badge's corner.
constexpr double BADGE_X = 14;
constexpr double TEXT_X = 112;
constexpr double TEXT_WIDTH = 220;
constexpr double NAME_Y = 14;
constexpr double PERCENT_Y = 56;
constexpr double TEXT_HEIGHT = 40;
constexpr double INFO_MARGIN = 12;

}  // namespace

// The lobby is held by a bare pointer and not owned, so it must stay alive until clear() sets the
// pointer to null.
grade::grade(lobby_face* in_owner, const std::shared_ptr<rt::texture>& in_plate,
             const std::shared_ptr<rt::texture>& in_info)
    : owner_(in_owner) {
    img_plate_ = util::init_img_using_texture(nullptr, in_plate);
    // Without a plate picture the layout uses 112 + 220 = 332 by 85 + 2 * 14 = 113.
    const double width = img_plate_ ? img_plate_->width() : TEXT_X + TEXT_WIDTH;
    const double height = img_plate_ ? img_plate_->height() : BADGE_SIZE + 2 * BADGE_X;
    if (img_plate_) add_child(img_plate_);
    const std::string font = common_lib::font::font_finder::getInstance().title_font_gpu();
    btn_info_ = util::init_btn_using_texture(nullptr, in_info, in_info, [this](rt::event&) {
        sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
        // Tested at the touch, because clear() may have dropped the lobby since the button was
        // made.
        if (owner_) owner_->show_grade_guide();
    });
    if (btn_info_) {
        btn_info_->set_position(width - btn_info_->width() - INFO_MARGIN, (height - btn_info_->height()) / 2);
        add_child(btn_info_);
    }
    // The texts after every picture of the plate's atlas, which then draw together.
    txt_name_ = util::init_text(nullptr, TEXT_X, NAME_Y, TEXT_WIDTH, TEXT_HEIGHT, NAME_SIZE, NAME_COLOR, font,
                                rt::h_align::left, rt::v_align::center);
    txt_percent_ = util::init_text(nullptr, TEXT_X, PERCENT_Y, TEXT_WIDTH, TEXT_HEIGHT, PERCENT_SIZE, PERCENT_COLOR, font,
                                   rt::h_align::left, rt::v_align::center);
    add_child(txt_name_);
    add_child(txt_percent_);
    // Added last, so the mark stays on top, also over the badge, which is later inserted near the
    // bottom of the child list.
    candidate_ = std::make_shared<promotion_candidate>(in_plate);
    candidate_->set_scale(0.35);
    candidate_->set_position(BADGE_X, height - BADGE_X);
    add_child(candidate_);
}

bool grade::refresh() {
    const auto& mine = logic::survival::survival_my_info::getInstance();
    const auto& leagues = logic::survival::league::league_info_manager::getInstance();
    txt_name_->set_text(leagues.get_name(mine.league()));
    // 0 stands for no percentage yet and selects a text without a number.
    const std::uint32_t percent = logic::survival::survival_manager::calc_percent(mine.total_rank(), mine.total_user());
    txt_percent_->set_text(0 == percent ? text_of(lang_enum::TXT_SURVIVAL_RANK_PERCENT2)
                                        : logic::lang::lang_format::fill(text_of(lang_enum::TXT_SURVIVAL_RANK_PERCENT),
                                                                         {std::to_string(percent)}));
    load_badge(leagues.get_filename(mine.league()));
    // Hidden before the checks below, so that each early return leaves no mark from an earlier
    // refresh.
    candidate_->hide();
    // The mark needs enough players for a percentage to mean something: 99 counted players show
    // none, 100 can.
    if (0 == percent || mine.total_user() < MIN_USERS_FOR_CANDIDATE) return true;
    const std::uint32_t target = leagues.calc_league(percent);
    if (target == mine.league()) return true;
    // Lower numbers are higher leagues. A player in league 3 whose percentage fits league 2 gets
    // the up mark, one whose percentage fits league 4 the down mark.
    if (target < mine.league()) candidate_->set_up();
    else candidate_->set_down();
    candidate_->show();
    return true;
}

void grade::load_badge(const std::string& in_file) {
    // With no file name the picture already shown, if there is one, stays.
    if (in_file.empty()) return;
    rt::liveness_watch alive = alive_.watch();
    common_lib::file_loader::file_loader::getInstance().load_img(
        conf::cdnurl() + in_file, [this, alive](const std::string&, const rt::bitmap& in_bitmap) {
            // The watch comes first, since members may be touched only while the plate is alive.
            if (!alive || in_bitmap.empty()) return;
            auto picture = rt::texture::from_bitmap(rt::bitmap(in_bitmap));
            if (!img_badge_) {
                img_badge_ = util::init_img_using_texture(nullptr, picture, BADGE_X, BADGE_X);
                // The plate is child 0, so index 1 puts the badge straight above it and below the
                // button, texts and mark. Without a plate the badge itself goes to the bottom.
                add_child_at(img_badge_, img_plate_ ? 1 : 0);
            } else {
                img_badge_->set_texture(picture);
            }
            // Set after every load, so that a badge file of another pixel size is still drawn at
            // 85 x 85.
            img_badge_->set_width(BADGE_SIZE);
            img_badge_->set_height(BADGE_SIZE);
            img_badge_->set_visible(true);
        });
}

// Ending the watch turns badge loads still under way into no-ops. The children are detached, but
// the members keep their pointers, so the accessors that dereference them still work.
bool grade::clear() {
    alive_.end();
    owner_ = nullptr;
    remove_children();
    return true;
}

}  // namespace ui::popups::survival_ready
