/*
 * Puts a league's badge picture over its name, both looked up from the league number when the
 * object is made. The name is written at once, while the picture is loaded by address into a slot
 * of fixed size.
 */
#include "ui/popups/survival_ready/league_badge.h"

#include "common_lib/font/font_finder.h"
#include "conf.h"
#include "logic/survival/league/league_info_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready {

namespace {
using ui::util::gpu::util;
constexpr std::uint32_t NAME_COLOR = 0x4A2C1A;
}  // namespace

league_badge::league_badge(std::uint32_t in_league) {
    const auto& leagues = logic::survival::league::league_info_manager::getInstance();
    badge_ = std::make_shared<picture_slot>(BADGE_SIZE, BADGE_SIZE);
    // Centres the square slot over the wider name field.
    badge_->set_x((WIDTH - BADGE_SIZE) / 2);
    add_child(badge_);
    const std::string file = leagues.get_filename(in_league);
    // A league without a file leaves the slot empty, but the slot keeps its place and the name
    // does not move up.
    if (!file.empty()) badge_->load(conf::cdnurl() + file);
    txt_name_ = util::init_text(nullptr, 0, BADGE_SIZE, WIDTH, NAME_HEIGHT, NAME_SIZE, NAME_COLOR,
                                common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                rt::v_align::center);
    txt_name_->set_text(leagues.get_name(in_league));
    add_child(txt_name_);
    set_touchable(false);
}

void league_badge::clear() {
    // The slot is cleared through its pointer before that pointer is given up.
    if (badge_) badge_->clear();
    badge_ = util::clear_sprite(badge_);
    txt_name_ = util::clear_text(txt_name_);
}

}  // namespace ui::popups::survival_ready
