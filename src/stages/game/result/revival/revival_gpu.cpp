/*
 * Builds and runs the revival offer that shows how far the run came, with a gauge, the missions,
 * the items and an angel that gives way to the heroine. init_contents() builds the controls once;
 * show() fills them from the run's records and hides them while the panel moves in. show_ui() then
 * brings them back, adding the chase parts on a chase stage. revival() swaps the figures and
 * starts the delayed end of the offer, and reset_ui() undoes that swap at the next show.
 */
#include "stages/game/result/revival/revival_gpu.h"

#include "common_lib/image/image_manager.h"
#include "logic/game/game_end_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/stage_data/stage_data_enum.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/hud/chase_gauge/chase_gauge.h"
#include "stages/game/result/fail/mission/mission_gpu.h"
#include "ui/figure/overview_character_abstract_gpu.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/util.h"

namespace stages::game::result::revival {

namespace {
using logic::lang::lang_enum;
using logic::shop::shop_enum;
using ui::util::gpu::util;
namespace skeleton = ui::util::skeleton;

// Places on the panel, in units of the shown (doubled) background.
constexpr double CONTENT_WIDTH = 568;
constexpr double TITLE_Y = 26;
constexpr double ZIZI_X = 372, ZIZI_Y = 214;
constexpr double ANGEL_X = 176, ANGEL_Y = 316;
constexpr double CHARACTER_X = 200, CHARACTER_Y = 330;
constexpr double GAUGE_Y = 354;
constexpr double MISSION_X = 44, MISSION_Y = 440;
constexpr double ITEM_Y = 630;
constexpr double ESCAPE_Y = 872;
constexpr double CLOSE_INSET = 10;
constexpr double CHASE_X = -90, CHASE_Y = 120;
}  // namespace

revival_gpu::revival_gpu() = default;

revival_gpu::~revival_gpu() = default;

// Picks the goods by the share of the stage covered, each upper bound included: 450 of 1000 is
// 0.45 and gives TYPE_REVIVAL2, as does exactly 0.5, while 0.81 gives TYPE_REVIVAL4. The tests
// must stay in rising order, since each one checks just its upper bound.
std::uint32_t revival_gpu::goods_for_share(double in_share) {
    // A stage distance of 0 gives no number or an infinite share: the last band.
    if (in_share <= 0.2) return logic::shop::to_number(shop_enum::TYPE_REVIVAL1);
    if (in_share <= 0.5) return logic::shop::to_number(shop_enum::TYPE_REVIVAL2);
    if (in_share <= 0.8) return logic::shop::to_number(shop_enum::TYPE_REVIVAL3);
    return logic::shop::to_number(shop_enum::TYPE_REVIVAL4);
}

std::uint32_t revival_gpu::find_goods_type() const {
    if (!game_data_ || !game_end_data_) return GOODS_NONE;
    // Both distances become double before the division. Whole-number division would give 0 for
    // every unfinished run, and so the first band, and could not take a stage distance of 0.
    return goods_for_share(static_cast<double>(game_end_data_->dist()) /
                           static_cast<double>(game_data_->current_stage_distance()));
}

// The order of the calls is also the drawing order within group_: a part added later lies over the
// earlier ones.
void revival_gpu::init_contents() {
    init_group();
    init_chain();
    init_bg();
    init_img();
    init_deco();
    init_text_title();
    txt_title_->set_text(logic::lang::text_of(lang_enum::TXT_REVIVAL));
    angel_ = skeleton::util::init_deco(group_, "skeleton_anim/game_result/angel", "angel", ANGEL_X, ANGEL_Y, true);
    init_character_layer();
    character_layer_->set_position(CHARACTER_X, CHARACTER_Y);
    auto escape = atlas_ ? atlas_->get_texture("btn_escape") : nullptr;
    // The texture is half the shown size, so its width is doubled for centring: a texture 150 wide
    // shows 300 wide and starts at x = 134.
    const double escape_width = escape ? escape->width() * 2 : 0;
    init_btn_escape(logic::lang::text_of(lang_enum::TXT_REVIVAL), (CONTENT_WIDTH - escape_width) / 2, ESCAPE_Y);
    init_btn_close();
    // The place depends on the button's own width, so it is set after the button exists. The right
    // edge ends 10 beyond the content width and the top 10 above the panel.
    if (btn_close_) btn_close_->set_position(CONTENT_WIDTH - btn_close_->width() + CLOSE_INSET, -CLOSE_INSET);
    init_move_count();
    gauge_ = std::make_shared<gauge_distance::gauge_distance>(
        atlas_ ? atlas_->get_texture("gauge") : nullptr, atlas_ ? atlas_->get_texture("frame") : nullptr,
        atlas_ ? atlas_->get_texture("ruler") : nullptr);
    auto frame = atlas_ ? atlas_->get_texture("frame") : nullptr;
    gauge_->set_position((CONTENT_WIDTH - (frame ? frame->width() * 2 : 0)) / 2, GAUGE_Y);
    group_->add_child(gauge_);
    // Its own gauge, without a game stage: no surprise marks.
    chase_gauge_ = std::make_shared<stages::game::game_ui::hud::chase_gauge::chase_gauge>();
    chase_gauge_->set_position(CHASE_X, CHASE_Y);
    group_->add_child(chase_gauge_);
    // Three items and the two gaps between them are centred as one row.
    init_item(logic::lang::text_of(lang_enum::TXT_REVIVAL_ITEM_DESC),
              (CONTENT_WIDTH - revival_item::revival_item_list::GAP * 2 - revival_item::revival_item::WIDTH * 3) / 2,
              ITEM_Y);
    complete_init();
}

void revival_gpu::init_bg() {
    // The panel first, so what stands on it is drawn over it.
    img_bg_ = util::init_img(group_, atlas_, "bg");
    if (img_bg_) util::set_big_scale(img_bg_.get());
    // The title reads on a plate of its own, as on the fail form.
    img_title_bg_ = util::init_img(group_, atlas_, "title_bg");
    if (img_title_bg_) {
        // Scaled before it is placed, because the centring reads the width as shown.
        util::set_big_scale(img_title_bg_.get());
        img_title_bg_->set_position((CONTENT_WIDTH - img_title_bg_->width()) / 2, TITLE_Y);
    }
    init_deco_chaser();
    init_bg_light();
    deco_zizi_ = skeleton::util::init_deco(group_, "skeleton_anim/pet/zizi_front", "zizi_front", ZIZI_X, ZIZI_Y, true);
    // Stays hidden until show_ui() knows whether the stage is a chase.
    if (deco_zizi_) deco_zizi_->set_visible(false);
}

bool revival_gpu::show(const rt::payload& in_obj) {
    if (!show_base(in_obj)) return false;
    // The mission panel must be in place before the loop below, which hides it with the other
    // controls.
    init_mission(MISSION_X, MISSION_Y);
    init_character();
    add_event();
    // reset_ui() empties the gauge and set_info() fills it from the records that show_base() kept.
    // In the reverse order the bar would stay empty.
    reset_ui();
    set_info();
    for (const std::shared_ptr<rt::display_object>& control :
         std::initializer_list<std::shared_ptr<rt::display_object>>{mission_, item_, btn_escape_, chase_gauge_, gauge_,
                                                                     img_mission_bg_, txt_title_, img_title_bg_})
        if (control) control->set_visible(false);
    hide_move_count();
    ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_STAT);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_RESULT_FAIL);
    return true;
}

// The figure is made at the first show and kept, so later calls return at once.
void revival_gpu::init_character() {
    if (overview_character_ || !character_layer_) return;
    overview_character_ = std::make_unique<ui::figure::overview_character_front_gpu>(character_layer_, 0, 0, 1);
    overview_character_->init_armature_set();
}

void revival_gpu::reset_ui() {
    chance_abstract::reset_ui();
    if (gauge_) gauge_->reset();
    if (angel_) angel_->show();
    if (character_layer_) character_layer_->set_visible(false);
}

bool revival_gpu::set_info() {
    chance_abstract::set_info();
    if (gauge_ && game_data_ && game_end_data_)
        gauge_->set_info(game_end_data_->dist(), game_data_->current_stage_distance());
    return true;
}

bool revival_gpu::is_chase_stage() const {
    return game_data_ && logic::stage_data::stage_data_enum::is_chase_mode(game_data_->current_stage_base_type());
}

void revival_gpu::show_ui() {
    if (img_mission_bg_) img_mission_bg_->set_visible(true);
    std::vector<std::shared_ptr<rt::display_object>> list;
    if (img_title_bg_) list.push_back(img_title_bg_);
    list.push_back(txt_title_);
    list.push_back(mission_);
    list.push_back(gauge_);
    // A true answer implies that game_data_ is set, which the ratio read below relies on.
    if (is_chase_stage()) {
        chase_gauge_->set_info(game_data_->current_stage_chase_gauge_ratio());
        list.push_back(chase_gauge_);
        if (deco_zizi_) deco_zizi_->show();
    } else {
        // The same panel may have shown a chase stage before, so both chase parts are put away
        // explicitly.
        if (deco_zizi_) deco_zizi_->set_visible(false);
        chase_gauge_->hide();
    }
    list.push_back(item_);
    // The base gets the list by reference and can add its action buttons, so this comes before the
    // list is handed to the animation.
    show_ui_action_btn(list);
    play_show_ui_ani(list);
}

bool revival_gpu::revival() {
    // She stands where the angel was.
    if (angel_) angel_->set_visible(false);
    if (character_layer_) character_layer_->set_visible(true);
    revival_after_delay();
    return true;
}

// Lets go of this class's own parts first and leaves the shared ones to the base, whose result is
// returned.
bool revival_gpu::clear() {
    if (gauge_) gauge_->clear();
    gauge_ = util::clear_sprite(gauge_);
    if (chase_gauge_) chase_gauge_->clear();
    chase_gauge_ = util::clear_sprite(chase_gauge_);
    angel_ = skeleton::util::clear_deco(angel_);
    deco_zizi_ = skeleton::util::clear_deco(deco_zizi_);
    img_title_bg_ = util::clear_img(img_title_bg_, false);
    return chance_abstract::clear();
}

}  // namespace stages::game::result::revival
