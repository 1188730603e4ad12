#include "ui/popups/survival_reward/share_scene.h"

#include <string>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/font/font_finder.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/card/card_manager.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/enums.h"
#include "logic/event/event_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_format.h"
#include "logic/survival/league/league_info_manager.h"
#include "logic/util/position.h"
#include "runtime/core/loop.h"
#include "ui/card_frame/small/card_frame.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_reward {

namespace {
using logic::game::UserCurrency;
using ui::util::gpu::util;

constexpr std::uint32_t TITLE_COLOR = 0x3B3F7A;
constexpr std::uint32_t NUMBER_COLOR = 0x4A2C1A;
constexpr double FIGURE_X = 110, FIGURE_Y = 300;
constexpr double CARDS_Y = 300;
constexpr double BADGE_Y = 20;
}  // namespace

share_scene::share_scene(std::int32_t in_league, std::int32_t in_rank, double in_score)
    : league_(in_league), rank_(in_rank), score_(in_score) {}

share_scene::~share_scene() { alive_.end(); }

void share_scene::init() {
    circle_hold_ = loading::loading_manager::getInstance().show_circle();
    rt::liveness_watch alive = alive_.watch();
    common_lib::file_loader::file_loader::getInstance().load_img(
        conf::cdnurl() + logic::enums::IMG_BASE_PATH + PATH + "bg.png",
        [this, alive](const std::string&, const rt::bitmap& in_bitmap) {
            if (alive) on_background(in_bitmap);
        },
        true);
}

void share_scene::on_background(const rt::bitmap& in_bitmap) {
    // The circle must not be in the picture.
    circle_hold_.release(false);
    if (in_bitmap.empty()) {
        // Nothing to share: the popup hears the end all the same.
        did_share_ = true;
        dispatch_event(EVENT_SHARE_COMPLETE);
        return;
    }
    img_bg_ = util::init_img_using_bitmap(self<rt::container>(), in_bitmap);
    const double width = img_bg_ ? img_bg_->width() : 480;
    const auto& fonts = common_lib::font::font_finder::getInstance();
    auto text = [&](double in_x, double in_y, double in_w, double in_size, std::uint32_t in_color) {
        auto field = util::init_text(nullptr, in_x, in_y, in_w, 44, in_size, in_color, fonts.title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
        add_child(field);
        return field;
    };
    txt_rank_ = text(20, BADGE_Y + BADGE_SIZE + 12, width - 40, 34, TITLE_COLOR);
    txt_score_ = text(width / 2, 170, width / 2 - 20, 40, NUMBER_COLOR);
    txt_level_ = text(width / 2, 230, width / 2 - 20, 28, NUMBER_COLOR);
    card_group_ = std::make_shared<ui::dress_room::equip_card::card_group>(false, 0, CARD_SLOT2_X);
    card_group_->init();
    card_group_->set_scale(CARD_SCALE);
    const double cards_width = (CARD_SLOT2_X + ui::card_frame::small::card_frame::IMG_WIDTH) * CARD_SCALE;
    card_group_->set_position(width / 2 + (width / 2 - cards_width) / 2, CARDS_Y);
    add_child(card_group_);
    figure_holder_ = std::make_shared<rt::container>();
    figure_holder_->set_position(FIGURE_X, FIGURE_Y);
    add_child(figure_holder_);
    figure_ = std::make_unique<ui::figure::overview_character_front_gpu>(figure_holder_, 0, 0, 1);
    std::weak_ptr<share_scene> me = self<share_scene>();
    figure_listener_ = figure_->add_listener(ui::figure::overview_character_abstract_gpu::EVENT_LOADED, [me](rt::event&) {
        if (auto card = me.lock()) {
            card->figure_in_ = true;
            card->share_when_ready();
        }
    });
    // Centred on the screen, in its parent's own units.
    if (parent() && 0 != parent()->scale_x())
        set_position((logic::enums::WIDTH / parent()->scale_x() - width) / 2,
                     (logic::enums::HEIGHT / parent()->scale_y() - (img_bg_ ? img_bg_->height() : 400)) / 2);
    refresh();
    load_badge();
    figure_->init_armature_set();
    if (!did_share_)
        wait_timer_ = rt::loop::current().call_after_ms(PARTS_WAIT_MS, [me] {
            if (auto card = me.lock()) card->share();
        });
}

void share_scene::refresh() {
    const auto& leagues = logic::survival::league::league_info_manager::getInstance();
    txt_rank_->set_text(logic::lang::lang_format::fill(
        "{0} {1}!!", {leagues.get_name(static_cast<std::uint32_t>(league_)), std::to_string(rank_)}));
    txt_score_->set_text(UserCurrency::thousandsSeperate(score_));
    const std::uint32_t set = logic::dress_room::full_set::full_set_manager::getInstance().current_full_set_index();
    txt_level_->set_text(logic::lang::lang_format::fill(
        "Lv{0}", {std::to_string(logic::dress_room::full_set::info::full_set_info_manager::getInstance().get_level(set))}));
    const auto& cards = logic::card::card_manager::getInstance();
    card_group_->refresh(cards.get_equip_index(0), cards.get_equip_index(1), true);
}

void share_scene::load_badge() {
    const std::string file =
        logic::survival::league::league_info_manager::getInstance().get_filename(static_cast<std::uint32_t>(league_));
    if (file.empty()) return;
    badge_pending_ = true;
    rt::liveness_watch alive = alive_.watch();
    common_lib::file_loader::file_loader::getInstance().load_img(
        conf::cdnurl() + file, [this, alive](const std::string&, const rt::bitmap& in_bitmap) {
            if (!alive) return;
            badge_pending_ = false;
            if (!in_bitmap.empty()) {
                const double width = img_bg_ ? img_bg_->width() : 480;
                img_badge_ = util::init_img_using_bitmap(self<rt::container>(), in_bitmap, (width - BADGE_SIZE) / 2, BADGE_Y);
                if (img_badge_) {
                    img_badge_->set_width(BADGE_SIZE);
                    img_badge_->set_height(BADGE_SIZE);
                }
            }
            share_when_ready();
        });
}

void share_scene::share_when_ready() {
    if (figure_in_ && !badge_pending_ && img_bg_) share();
}

void share_scene::share() {
    if (did_share_) return;
    did_share_ = true;
    wait_timer_.cancel();
    logic::util::position corner;
    util::get_root_pos(this, corner);
    // No text: the share carries the fixed invitation.
    logic::event::event_manager::getInstance().share("", "", corner.x, corner.y, img_bg_ ? img_bg_->width() : 0.0,
                                                     img_bg_ ? img_bg_->height() : 0.0);
    dispatch_event(EVENT_SHARE_COMPLETE);
}

bool share_scene::clear() {
    alive_.end();
    wait_timer_.cancel();
    circle_hold_.release(false);
    figure_listener_.reset();
    if (figure_) figure_->clear();
    figure_.reset();
    figure_holder_ = util::clear_sprite(figure_holder_);
    if (card_group_) card_group_->clear();
    card_group_ = util::clear_sprite(card_group_);
    for (auto* txt : {&txt_rank_, &txt_score_, &txt_level_}) *txt = util::clear_text(*txt);
    img_badge_ = util::clear_img(img_badge_);
    img_bg_ = util::clear_img(img_bg_);
    return true;
}

}  // namespace ui::popups::survival_reward
