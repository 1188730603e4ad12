/*
 * Builds the picture card for sharing a cleared stage. init starts an asynchronous atlas load,
 * on_atlas lays out the card when it answers, and build_wearer hands over to the base class for
 * the heroine. fill then writes the record's values into the fields that on_atlas made, so it
 * depends on that layout. The record is shared and const: the card keeps it alive but never
 * changes it.
 */
#include "stages/game/result/success/share_scene.h"

#include <string>

#include "common_lib/file_loader/texture_atlas_loader.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_end_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "loading/loading_manager.h"
#include "stages/game/result/success/stat.h"
#include "ui/util/gpu/util.h"

namespace stages::game::result::success {

namespace {
using logic::game::UserCurrency;
using ui::util::gpu::util;
constexpr std::uint32_t TITLE_COLOR = 0x6B4226;
constexpr std::uint32_t NUMBER_COLOR = 0x4A2C1A;
}  // namespace

share_scene::share_scene(std::shared_ptr<const logic::game::game_end_data> in_record) : record_(std::move(in_record)) {}

share_scene::~share_scene() = default;

void share_scene::init() {
    circle_hold_ = loading::loading_manager::getInstance().show_circle();
    const std::string base = conf::cdnurl() + logic::enums::IMG_BASE_PATH + PATH;
    // A weak pointer, so a pending load does not keep a dropped card alive; an answer that comes
    // too late is ignored.
    std::weak_ptr<share_scene> me = self<share_scene>();
    common_lib::file_loader::texture_atlas_loader::getInstance().load(
        base + "share_stage.xml", base + "share_stage.png", conf::cdnurl() + logic::enums::IMG_BASE_PATH + "atf/share_stage.atf",
        [me](std::shared_ptr<rt::texture_atlas> in_atlas) {
            if (auto card = me.lock()) card->on_atlas(in_atlas);
        });
}

void share_scene::on_atlas(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    // Released before the atlas is checked, so the loading circle goes away on failure too.
    circle_hold_.release(false);
    atlas_ = in_atlas;
    if (!atlas_) {
        // With no pictures there is nothing to lay out or wait for, so the card goes straight on
        // to sharing.
        share();
        return;
    }
    img_bg_ = util::init_img(self<rt::container>(), atlas_, "bg");
    if (img_bg_ && conf::is_low_spec()) util::set_big_scale(img_bg_.get());
    const double width = card_width();
    txt_title_ = add_text(20, 24, width - 40, 34, TITLE_COLOR);
    txt_score_ = add_text(width / 2, 170, width / 2 - 20, 40, NUMBER_COLOR);
    txt_score_bonus_ = add_text(width / 2, 212, width / 2 - 20, 26, NUMBER_COLOR);
    txt_level_ = add_text(width / 2, 252, width / 2 - 20, 28, NUMBER_COLOR);
    // Centres three slots of 84: on a card 600 wide the stars start at 174, 258 and 342.
    double x = (width - 3 * 84) / 2;
    for (const char* name : {"star1", "star2", "star3"}) {
        auto star = util::init_img(self<rt::container>(), atlas_, name, x, 80);
        // A star missing from the atlas is left out of the list but still takes up its slot; fill
        // goes by the list's size, so it meets no null.
        if (star) img_stars_.push_back(star);
        x += 84;
    }
    // Comes last, so the texts and stars exist before the base carries on with the card.
    build_wearer(FIGURE_WAIT_MS);
}

void share_scene::fill() {
    if (!record_) return;
    // The stage number comes from the current stage, not from the record, so the card has to be
    // filled before another stage becomes current.
    const std::int32_t lv = logic::stage_data::stage_data_manager::getInstance().current_stage_lv();
    txt_title_->set_text(logic::lang::lang_format::fill(logic::lang::text_of(logic::lang::lang_enum::TXT_SURVIVAL_CLEAR_STAGE),
                                                        {std::to_string(lv)}));
    txt_score_->set_text(UserCurrency::thousandsSeperate(record_->total_score()));
    // Uses the stat panel's own arithmetic, so card and panel show the same bonus.
    txt_score_bonus_->set_text(stat::bonus_line(stat::score_bonus(record_->total_score(), record_->score_add_offset())));
    const std::uint32_t stars = record_->star_count();
    // With 2 stars, indexes 0 and 1 are shown and 2 is hidden.
    for (std::size_t i = 0; i < img_stars_.size(); ++i) img_stars_[i]->set_visible(i < stars);
    refresh_wearer();
}

bool share_scene::clear() {
    for (auto& star : img_stars_) util::clear_img(star);
    img_stars_.clear();
    for (auto* txt : {&txt_title_, &txt_score_, &txt_score_bonus_}) *txt = util::clear_text(*txt);
    share_card::clear();
    // Disposed after the pictures are cleared, since they draw from its texture.
    if (atlas_) atlas_->dispose();
    atlas_.reset();
    return true;
}

}  // namespace stages::game::result::success
