#include "stages/game/result/success/share_scene.h"

#include <string>

#include "common_lib/file_loader/texture_atlas_loader.h"
#include "common_lib/font/font_finder.h"
#include "conf.h"
#include "logic/card/card_manager.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/enums.h"
#include "logic/game/UserCurrency.h"
#include "logic/event/event_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/util/position.h"
#include "loading/loading_manager.h"
#include "runtime/core/loop.h"
#include "stages/game/game_end_data.h"
#include "stages/game/result/success/stat.h"
#include "ui/util/gpu/util.h"

namespace stages::game::result::success {

namespace {
using logic::game::UserCurrency;
using ui::util::gpu::util;
constexpr std::uint32_t TITLE_COLOR = 0x6B4226;
constexpr std::uint32_t NUMBER_COLOR = 0x4A2C1A;
constexpr double FIGURE_X = 110, FIGURE_Y = 300;
constexpr double CARDS_Y = 300;
}  // namespace

share_scene::share_scene(std::shared_ptr<const game_end_data> in_record) : record_(std::move(in_record)) {}

share_scene::~share_scene() = default;

void share_scene::init() {
    circle_hold_ = loading::loading_manager::getInstance().show_circle();
    const std::string base = conf::cdnurl() + logic::enums::IMG_BASE_PATH + PATH;
    std::weak_ptr<share_scene> me = self<share_scene>();
    common_lib::file_loader::texture_atlas_loader::getInstance().load(
        base + "share_stage.xml", base + "share_stage.png", conf::cdnurl() + logic::enums::IMG_BASE_PATH + "atf/share_stage.atf",
        [me](std::shared_ptr<rt::texture_atlas> in_atlas) {
            if (auto card = me.lock()) card->on_atlas(in_atlas);
        });
}

void share_scene::on_atlas(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    circle_hold_.release(false);
    atlas_ = in_atlas;
    if (!atlas_) {
        share();
        return;
    }
    img_bg_ = util::init_img(self<rt::container>(), atlas_, "bg");
    if (img_bg_ && conf::is_low_spec()) util::set_big_scale(img_bg_.get());
    const double width = img_bg_ ? img_bg_->width() : 480;
    const auto& fonts = common_lib::font::font_finder::getInstance();
    auto text = [&](double in_x, double in_y, double in_w, double in_size, std::uint32_t in_color) {
        auto field = util::init_text(nullptr, in_x, in_y, in_w, 44, in_size, in_color, fonts.title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
        add_child(field);
        return field;
    };
    txt_title_ = text(20, 24, width - 40, 34, TITLE_COLOR);
    txt_score_ = text(width / 2, 170, width / 2 - 20, 40, NUMBER_COLOR);
    txt_score_bonus_ = text(width / 2, 212, width / 2 - 20, 26, NUMBER_COLOR);
    txt_level_ = text(width / 2, 252, width / 2 - 20, 28, NUMBER_COLOR);
    double x = (width - 3 * 84) / 2;
    for (const char* name : {"star1", "star2", "star3"}) {
        auto star = util::init_img(self<rt::container>(), atlas_, name, x, 80);
        if (star) img_stars_.push_back(star);
        x += 84;
    }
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
    figure_listener_ = figure_->add_listener(ui::figure::overview_character_abstract_gpu::EVENT_LOADED,
                                             [me](rt::event&) {
                                                 if (auto card = me.lock()) card->share();
                                             });
    // Centred on the screen, in its parent's own units.
    if (parent() && 0 != parent()->scale_x())
        set_position((logic::enums::WIDTH / parent()->scale_x() - width) / 2,
                     (logic::enums::HEIGHT / parent()->scale_y() - (img_bg_ ? img_bg_->height() : 400)) / 2);
    refresh();
    figure_->init_armature_set();
    if (!did_share_)
        wait_timer_ = rt::loop::current().call_after_ms(FIGURE_WAIT_MS, [me] {
            if (auto card = me.lock()) card->share();
        });
}

void share_scene::refresh() {
    if (!record_) return;
    const std::int32_t lv = logic::stage_data::stage_data_manager::getInstance().current_stage_lv();
    txt_title_->set_text(logic::lang::lang_format::fill(logic::lang::text_of(logic::lang::lang_enum::TXT_SURVIVAL_CLEAR_STAGE),
                                                        {std::to_string(lv)}));
    txt_score_->set_text(UserCurrency::thousandsSeperate(record_->total_score()));
    txt_score_bonus_->set_text(logic::lang::lang_format::fill(
        "(+{0})", {UserCurrency::thousandsSeperate(stat::score_bonus(record_->total_score(), record_->score_add_offset()))}));
    const std::uint32_t set = logic::dress_room::full_set::full_set_manager::getInstance().current_full_set_index();
    txt_level_->set_text(logic::lang::lang_format::fill(
        "Lv{0}", {std::to_string(logic::dress_room::full_set::info::full_set_info_manager::getInstance().get_level(set))}));
    const std::uint32_t stars = record_->star_count();
    for (std::size_t i = 0; i < img_stars_.size(); ++i) img_stars_[i]->set_visible(i < stars);
    const auto& cards = logic::card::card_manager::getInstance();
    card_group_->refresh(cards.get_equip_index(0), cards.get_equip_index(1), true);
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
    wait_timer_.cancel();
    circle_hold_.release(false);
    figure_listener_.reset();
    if (figure_) figure_->clear();
    figure_.reset();
    figure_holder_ = util::clear_sprite(figure_holder_);
    if (card_group_) card_group_->clear();
    card_group_ = util::clear_sprite(card_group_);
    for (auto& star : img_stars_) util::clear_img(star);
    img_stars_.clear();
    for (auto* txt : {&txt_title_, &txt_score_, &txt_score_bonus_, &txt_level_}) *txt = util::clear_text(*txt);
    img_bg_ = util::clear_img(img_bg_);
    if (atlas_) atlas_->dispose();
    atlas_.reset();
    return true;
}

}  // namespace stages::game::result::success
