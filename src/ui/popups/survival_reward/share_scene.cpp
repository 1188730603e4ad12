/*
 * Builds the shared picture in stages driven by callbacks. init loads the background;
 * on_background places it and the texts and starts the dressed figure, and fill writes the texts
 * and asks for the badge. The figure and the badge may come in either order, and each arrival
 * calls share_when_ready, which shares once neither is still awaited. alive_ guards the load
 * callbacks, which hold a plain this pointer.
 */
#include "ui/popups/survival_reward/share_scene.h"

#include <string>

#include "common_lib/file_loader/file_loader.h"
#include "conf.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_format.h"
#include "logic/survival/league/league_info_manager.h"
#include "ui/util/gpu/util.h"
#include "ui/util/share_background.h"

namespace ui::popups::survival_reward {

namespace {
using logic::game::UserCurrency;
using ui::util::gpu::util;

constexpr std::uint32_t TITLE_COLOR = 0x3B3F7A;
constexpr std::uint32_t NUMBER_COLOR = 0x4A2C1A;
constexpr double BADGE_Y = 20;
}  // namespace

share_scene::share_scene(std::int32_t in_league, std::int32_t in_rank, double in_score)
    : league_(in_league), rank_(in_rank), score_(in_score) {}

share_scene::~share_scene() { alive_.end(); }

void share_scene::init() {
    ui::util::load_share_background(PATH, circle_hold_, alive_.watch(),
                                    [this](const rt::bitmap& in_bitmap) { on_background(in_bitmap); });
}

void share_scene::on_background(const rt::bitmap& in_bitmap) {
    if (in_bitmap.empty()) {
        // Nothing to share: the popup hears the end all the same.
        did_share_ = true;
        dispatch_event(EVENT_SHARE_COMPLETE);
        return;
    }
    img_bg_ = util::init_img_using_bitmap(self<rt::container>(), in_bitmap);
    const double width = card_width();
    // The rank line sits 12 below the badge: 20 + 64 + 12 = 96.
    txt_rank_ = add_text(20, BADGE_Y + BADGE_SIZE + 12, width - 40, 34, TITLE_COLOR);
    txt_score_ = add_text(width / 2, 170, width / 2 - 20, 40, NUMBER_COLOR);
    txt_level_ = add_text(width / 2, 230, width / 2 - 20, 28, NUMBER_COLOR);
    build_wearer(PARTS_WAIT_MS);
}

void share_scene::fill() {
    const auto& leagues = logic::survival::league::league_info_manager::getInstance();
    txt_rank_->set_text(logic::lang::lang_format::fill(
        "{0} {1}!!", {leagues.get_name(static_cast<std::uint32_t>(league_)), std::to_string(rank_)}));
    txt_score_->set_text(UserCurrency::thousandsSeperate(score_));
    refresh_wearer();
    // Asked for before the heroine is dressed, so that both can be waited for.
    load_badge();
}

void share_scene::on_figure_in() {
    figure_in_ = true;
    share_when_ready();
}

void share_scene::load_badge() {
    const std::string file =
        logic::survival::league::league_info_manager::getInstance().get_filename(static_cast<std::uint32_t>(league_));
    // A league without a picture leaves badge_pending_ false, so the share waits for the figure
    // alone.
    if (file.empty()) return;
    // Raised before the load starts, so a figure that arrives meanwhile does not share the card
    // without its badge.
    badge_pending_ = true;
    rt::liveness_watch alive = alive_.watch();
    common_lib::file_loader::file_loader::getInstance().load_img(
        conf::cdnurl() + file, [this, alive](const std::string&, const rt::bitmap& in_bitmap) {
            if (!alive) return;
            badge_pending_ = false;
            if (!in_bitmap.empty()) {
                img_badge_ = util::init_img_using_bitmap(self<rt::container>(), in_bitmap,
                                                         (card_width() - BADGE_SIZE) / 2, BADGE_Y);
                if (img_badge_) {
                    img_badge_->set_width(BADGE_SIZE);
                    img_badge_->set_height(BADGE_SIZE);
                }
            }
            // Reached for an empty bitmap too, so a badge that fails to load does not hold the
            // share back.
            share_when_ready();
        });
}

void share_scene::share_when_ready() {
    if (figure_in_ && !badge_pending_ && img_bg_) share();
}

bool share_scene::clear() {
    // Ended first, so a badge arriving after the clear finds its watch dead and touches nothing.
    alive_.end();
    for (auto* txt : {&txt_rank_, &txt_score_}) *txt = util::clear_text(*txt);
    img_badge_ = util::clear_img(img_badge_);
    return share_card::clear();
}

}  // namespace ui::popups::survival_reward
