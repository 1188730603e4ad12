/*
 * Runs the popup that follows a failed run, from building its parts to passing the player on.
 * init() asks for the atlas and init_contents() builds the lasting parts; show() then reads the
 * run's record, puts the group back in place, borrows the shared mission panel, makes the
 * character and fills the parts through set_info(). onShow() opens the follow-up popups and then
 * reveals the buttons, whose first press hides the form. onHide() drops the run's data and the
 * character but keeps the built parts for the next showing, and clear() takes those down.
 */
#include "stages/game/result/fail/form_fail_gpu.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/card/card_manager.h"
#include "logic/EventIDManager.h"
#include "logic/enums.h"
#include "logic/game/game_end_data.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/popup_queue.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/world/data/world_data.h"
#include "logic/world/world_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/game_data.h"
#include "stages/game/game_end/obj/fail_emotion.h"
#include "stages/game/result/fail/fade_in_slide_out.h"
#include "stages/game/result/fail/mission/mission_gpu.h"
#include "stages/game/result/run_record.h"
#include "ui/figure/overview_character_abstract_gpu.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popup/popup_queue_drain.h"
#include "ui/popups/common/common_popup.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/util.h"

namespace stages::game::result::fail {

namespace {
using common_lib::image::image_manager;
using logic::lang::lang_enum;
using mission::mission_gpu;
using ui::popup::gpu::popup_enums;
using ui::util::gpu::util;
namespace skeleton = ui::util::skeleton;

// Places on the form, in units of the shown (doubled) background.
constexpr double CONTENT_WIDTH = 568;
constexpr double TITLE_Y = 26, TITLE_HEIGHT = 80;
constexpr std::uint32_t TITLE_COLOR = 0xFFFFFF;
constexpr double CHAIN_INSET = 60;
constexpr double CHASER_X = 400, CHASER_Y = 86;
constexpr double LIGHT_X = 44, LIGHT_Y = 96;
constexpr double ZIZI_X = 372, ZIZI_Y = 214;
constexpr double CHARACTER_X = 200, CHARACTER_Y = 330;
// Measured from the character's place, not from the form's corner: the emotion appears at (200 +
// 70, 330 - 190) = (270, 140).
constexpr double EMOTION_DX = 70, EMOTION_DY = -190;
constexpr double MISSION_BG_X = 24, MISSION_BG_Y = 350, MISSION_BG_HEIGHT = 190;
constexpr double MISSION_X = 44, MISSION_Y = 376;
constexpr double GOLD_NORMAL_X = 134, GOLD_NORMAL_Y = 552;
constexpr double GOLD_CAUGHT_X = 200, GOLD_CAUGHT_Y = 450;
constexpr double LEVEL_X = 60, LEVEL_Y = 600;
constexpr std::uint32_t LEVEL_TEXT_COLOR = 0x6B4226;
constexpr double DOLL_X = 40, DOLL_Y = 250;
constexpr double DOLL_DECO_X = 515, DOLL_DECO_Y = 650;
constexpr double BTN_Y = 690;
constexpr double CHASE_X = -90, CHASE_Y = 120;
constexpr double PULSE_LOW = 0.98, PULSE_HIGH = 1.03, PULSE_HALF_PERIOD = 1;

std::shared_ptr<rt::texture> texture_of(const char* in_atlas, const char* in_name) {
    return image_manager::getInstance().get_texture_from_atlas(in_atlas, in_name);
}

void click_sound() { sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON); }

logic::stage_data::stage_data_manager& stages_of() { return logic::stage_data::stage_data_manager::getInstance(); }
}  // namespace

form_fail_gpu::form_fail_gpu() : popup(true, true, BG_ALPHA) {}

form_fail_gpu::~form_fail_gpu() = default;

void form_fail_gpu::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(PATH);
}

void form_fail_gpu::init_contents() {
    // The group comes first, since the parts below are added to it. Children added later are drawn
    // over earlier ones, so the order of these steps is also the order of the layers.
    init_group();
    init_bg();
    img_mission_bg_ =
        util::init_img_using_texture(group_, texture_of(image_manager::TEXTURE_ATLAS_INGAME, "mission/mission_bg"),
                                     MISSION_BG_X, MISSION_BG_Y);
    if (img_mission_bg_) {
        // The picture is stretched to leave the same margin on both sides: 568 - 2 * 24 = 520
        // wide.
        img_mission_bg_->set_width(CONTENT_WIDTH - 2 * MISSION_BG_X);
        img_mission_bg_->set_height(MISSION_BG_HEIGHT);
    }
    img_doll_ = util::init_img_using_texture(group_, texture_of(image_manager::TEXTURE_ATLAS_COMMON, "etc/doll"),
                                             DOLL_X, DOLL_Y);
    deco_doll_ = skeleton::util::init_deco(group_, "skeleton_anim/worldmap/obj/doll", "doll", DOLL_DECO_X, DOLL_DECO_Y,
                                           false);
    txt_title_ = util::init_text(group_, 0, TITLE_Y, CONTENT_WIDTH, TITLE_HEIGHT, 46, TITLE_COLOR,
                                 common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::center,
                                 rt::v_align::center);
    txt_title_->set_text(logic::lang::text_of(lang_enum::TXT_MISSION_FAILED));
    // Only an empty holder is made here; init_character() puts the figure in it at show time, at
    // this depth among the layers.
    character_layer_ = std::make_shared<rt::container>();
    character_layer_->set_position(CHARACTER_X, CHARACTER_Y);
    group_->add_child(character_layer_);
    init_buttons();
    level_ = std::make_shared<success::level>(texture_of(image_manager::TEXTURE_ATLAS_COMMON, "etc/level_gauge"),
                                              texture_of(image_manager::TEXTURE_ATLAS_COMMON, "etc/level_gauge_bg"),
                                              LEVEL_TEXT_COLOR);
    level_->set_position(LEVEL_X, LEVEL_Y);
    group_->add_child(level_);
    gold_ = std::make_shared<gold_fail>(texture_of(image_manager::TEXTURE_ATLAS_COMMON, "gold"));
    group_->add_child(gold_);
    // Its own gauge, without a game stage: no surprise marks.
    chase_gauge_ = std::make_shared<game_ui::hud::chase_gauge::chase_gauge>();
    chase_gauge_->set_position(CHASE_X, CHASE_Y);
    group_->add_child(chase_gauge_);
    // init_buttons() must have run by now: it makes the button and works out the resting place
    // that the pulse is given.
    if (btn_retry_)
        retry_pulse_ = std::make_unique<ui::tween::tween_scale_repeat>(btn_retry_, PULSE_LOW, PULSE_HIGH,
                                                                       PULSE_HALF_PERIOD, retry_x_, retry_y_);
    fail_emotion_ = std::make_shared<game_end::obj::fail_emotion>();
    group_->add_child(fail_emotion_);
    fail_emotion_->hide();
    complete_init();
    // Read after complete_init(), so that the place it leaves the group in is the one show()
    // returns to.
    if (group_) {
        origin_x_ = group_->x();
        origin_y_ = group_->y();
    }
}

void form_fail_gpu::init_bg() {
    auto chain = texture_of(image_manager::TEXTURE_ATLAS_OUTGAME, "popup/chain");
    auto bg = atlas_ ? atlas_->get_texture("bg") : nullptr;
    // The atlas holds the background at half size, so a texture 284 wide gives 568. Without it the
    // fixed content width stands in.
    const double width = bg ? bg->width() * 2 : CONTENT_WIDTH;
    if (chain) {
        // The chains end at the form's top edge, y 0, and being added before the background they
        // lie under it. The right one mirrors the inset: for a chain 20 wide, x is 568 - 60 - 20 =
        // 488.
        img_chain_left_ = util::init_img_using_texture(group_, chain, CHAIN_INSET, -chain->height());
        img_chain_right_ = util::init_img_using_texture(group_, chain, width - CHAIN_INSET - chain->width(), -chain->height());
    }
    img_bg_ = util::init_img(group_, atlas_, "bg");
    if (img_bg_) util::set_big_scale(img_bg_.get());
    img_title_bg_ = util::init_img(group_, atlas_, "title_bg");
    if (img_title_bg_) {
        util::set_big_scale(img_title_bg_.get());
        // The width is read after the doubling above, so the strip is centred at its shown size.
        img_title_bg_->set_position((width - img_title_bg_->width()) / 2, TITLE_Y);
    }
    img_chaser_ = util::init_img_using_texture(group_, texture_of(image_manager::TEXTURE_ATLAS_COMMON, "etc/fail_chaser"),
                                               CHASER_X, CHASER_Y);
    img_light_ = util::init_img(group_, atlas_, "bg_light", LIGHT_X, LIGHT_Y);
    if (img_light_) util::set_big_scale(img_light_.get());
    deco_zizi_ = skeleton::util::init_deco(group_, "skeleton_anim/pet/zizi_front", "zizi_front", ZIZI_X, ZIZI_Y, true);
}

void form_fail_gpu::init_buttons() {
    // The form owns its buttons, so a strong pointer in their callbacks would make a cycle and
    // keep the form alive.
    std::weak_ptr<form_fail_gpu> me = self<form_fail_gpu>();
    btn_close_ = util::init_btn_using_texture(
        group_, texture_of(image_manager::TEXTURE_ATLAS_COMMON, "btn/btn_close2"), nullptr,
        [me](rt::event&) {
            if (auto form = me.lock()) form->onClickClose();
        },
        0, 0, true);
    // The button sticks out by 10 at the right and at the top: one 60 wide stands at x 518 and
    // ends at 578, past the content's 568.
    if (btn_close_) btn_close_->set_position(CONTENT_WIDTH - btn_close_->width() + 10, -10);
    set_back_button(btn_close_);
    btn_retry_ = std::make_shared<success::btn_retry>(atlas_ ? atlas_->get_texture("btn_retry") : nullptr, [me] {
        if (auto form = me.lock()) form->onClickRetry();
    });
    const double retry_width = btn_retry_->btn() ? btn_retry_->btn()->width() : 0;
    // Centred on the content: a button 200 wide gets x 184. The place is kept in members because
    // the pulse and onHide() need it again.
    retry_x_ = (CONTENT_WIDTH - retry_width) / 2;
    retry_y_ = BTN_Y;
    btn_retry_->set_position(retry_x_, retry_y_);
    group_->add_child(btn_retry_);
}

bool form_fail_gpu::set_group_rect() {
    // Without a background there is no height to take, and the group's size stays as it was.
    // init_tween() uses this height as the distance to slide out.
    if (!img_bg_) return false;
    group_width_ = CONTENT_WIDTH;
    group_height_ = img_bg_->height();
    return true;
}

bool form_fail_gpu::init_tween() {
    // One tween serves every showing, so a second call leaves the existing one in place and
    // returns false.
    if (!use_tween_ || !group_ || util_tween_) return false;
    util_tween_ = std::make_shared<fade_in_slide_out>(group_, FADE_IN_DURATION, SLIDE_OUT_DURATION, group_height_);
    return true;
}

bool form_fail_gpu::show(const rt::payload& in_obj) {
    // A payload without a record leaves the data as it was, which after onHide() is empty; the
    // form then opens without figures, as set_info() is skipped below.
    if (auto record = run_record::read(in_obj)) {
        game_data_ = record->run;
        game_end_data_ = record->result;
    }
    // The last hide moved the group up to y -group_height_, so it must be put back before the base
    // starts to show it.
    if (group_) {
        // Every showing fades in at the place the form was built at.
        group_->set_position(origin_x_, origin_y_);
        group_->set_alpha(0);
    }
    if (!popup::show(in_obj)) return false;
    // Only the form's own buttons close it.
    remove_click_event();
    // A card worn for the run just played only goes.
    logic::card::card_manager::getInstance().refresh_equip();
    // The mission panel is one shared object that may still hang in another parent, so it is taken
    // out there before it joins this group.
    auto panel = mission_gpu::shared();
    panel->remove_from_parent();
    panel->set_position(MISSION_X, MISSION_Y);
    group_->add_child(panel);
    panel->show();
    init_character();
    // The parts are reset before set_info(), so that a showing without a result does not keep the
    // last run's figures.
    level_->reset();
    gold_->reset();
    panel->reset();
    if (deco_doll_) deco_doll_->show();
    if (game_end_data_) set_info();
    // The buttons stay hidden until onShow(), so neither can be pressed while the form is still
    // coming in.
    show_buttons(false);
    if (retry_pulse_) retry_pulse_->start_up();
    return true;
}

void form_fail_gpu::init_character() {
    // A figure that is still there is kept; onHide() removes it, so normally each showing gets a
    // new one.
    if (character_ || !character_layer_) return;
    character_ = std::make_unique<ui::figure::overview_character_front_gpu>(character_layer_, 0, 0, 1);
    auto* view = character_.get();
    // The listener is added before init_armature_set() starts the work, so the loaded event cannot
    // be missed. The sad face is set directly as well and once more on that event.
    character_loaded_ = character_->add_listener(ui::figure::overview_character_abstract_gpu::EVENT_LOADED,
                                                 [view](rt::event&) { view->set_emotion(EMOTION_SAD); });
    character_->init_armature_set();
    character_->set_emotion(EMOTION_SAD);
}

void form_fail_gpu::clear_character() {
    // The listener holds a bare pointer to the figure, so the subscription is dropped before the
    // figure is destroyed.
    character_loaded_ = {};
    if (!character_) return;
    character_->clear();
    character_.reset();
}

void form_fail_gpu::set_info() {
    // Needs game_end_data_, which show() has checked; game_data_ may be null here and is passed on
    // as it is.
    mission_gpu::getInstance().set_info(game_data_.get(), game_end_data_.get(), true);
    gold_->set_info(game_end_data_.get());
    level_->set_info(game_end_data_.get());
    fail_emotion_->show(CHARACTER_X + EMOTION_DX, CHARACTER_Y + EMOTION_DY);
    set_chase_mode();
    set_gold_layout();
}

void form_fail_gpu::set_chase_mode() {
    // Without run data this is false, so the branch that reads game_data_ is entered only when it
    // exists.
    const bool chase =
        game_data_ && logic::stage_data::stage_data_enum::is_chase_mode(game_data_->current_stage_base_type());
    if (chase) {
        chase_gauge_->set_info(game_data_->current_stage_chase_gauge_ratio());
        chase_gauge_->show();
    } else {
        chase_gauge_->hide();
    }
    if (deco_zizi_) deco_zizi_->set_visible(chase);
}

void form_fail_gpu::set_gold_layout() {
    // A death by an enemy uses its own gold layout and moves the box from (134, 552) to (200,
    // 450).
    if (mission_gpu::is_dead_by_enemy(game_end_data_->fail_reason())) {
        gold_->set_type_dead_by_enemy();
        gold_->set_position(GOLD_CAUGHT_X, GOLD_CAUGHT_Y);
    } else {
        gold_->set_type_normal();
        gold_->set_position(GOLD_NORMAL_X, GOLD_NORMAL_Y);
    }
}

void form_fail_gpu::show_buttons(bool in_visible) {
    if (btn_close_) btn_close_->set_visible(in_visible);
    if (btn_retry_) btn_retry_->set_visible(in_visible);
}

void form_fail_gpu::onShow() {
    logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_CLEAR_CHANCE_POPUP);
    if (game_end_data_) level_->set_info(game_end_data_.get());
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    popups.show(popup_enums::POPUP_STAT);
    // The warning is for a run that ended without a cause of death but below the first star. If
    // that star needs 10000 points, 9999 brings the warning and 10000 does not.
    if (game_data_ && game_end_data_ && logic::enums::DEAD_REASON_NONE == static_cast<int>(game_data_->dead_reason()) &&
        game_end_data_->total_score() < game_data_->condition_star1())
        show_score_warning();
    ui::popup::popup_queue_drain::pop();
    // Shown last, after the popups above have been asked for.
    show_buttons(true);
}

// Its confirm only closes it; the message popup itself shows the next
// queued popup as it goes.
void form_fail_gpu::show_score_warning() {
    ui::popup::gpu::popup_manager::getInstance().show_common_popup(
        logic::lang::text_of(lang_enum::TXT_SCORE_NOT_ENOUGH),
        {std::make_shared<ui::popups::common::common_popup_btn_data>(ui::popups::common::common_popup::BTN_CONFIRM,
                                                                     nullptr)});
}

void form_fail_gpu::onClickClose() {
    // The first press of either button acts; later ones do nothing.
    if (!act_once()) return;
    hide();
    logic::game::game_manager::getInstance().dispatch_event(logic::EventIDManager::BACK);
    click_sound();
}

void form_fail_gpu::on_build_failed() {
    popup::on_build_failed();
    // A form that could not be built has no close button to press, so the event that button would
    // send goes out from here.
    logic::game::game_manager::getInstance().dispatch_event(logic::EventIDManager::BACK);
}

void form_fail_gpu::onClickRetry() {
    if (!act_once()) return;
    hide();
    const auto* world = logic::world::world_manager::getInstance().current_world();
    const auto* stage = stages_of().current_stage();
    // An index of -1 stands for no current world or stage. Unlike closing, a retry sends no BACK
    // event; the start popup takes over.
    logic::game::game_manager::getInstance().show_start_info_popup(world ? world->index() : -1,
                                                                   stage ? stage->index() : -1, false);
    click_sound();
}

void form_fail_gpu::onHide() {
    popup::onHide();
    game_data_.reset();
    game_end_data_.reset();
    // Entries not shown yet are dropped with the form.
    logic::game::popup_queue::getInstance().reset();
    if (fail_emotion_) fail_emotion_->hide();
    clear_character();
    // The pulse is stopped before the button is put back, since a running pulse could move it away
    // again. The next showing then starts from the resting place.
    if (retry_pulse_) retry_pulse_->stop(true);
    if (btn_retry_) btn_retry_->set_position(retry_x_, retry_y_);
}

bool form_fail_gpu::hide(bool in_use_tween) {
    if (!popup::hide(in_use_tween)) return false;
    // The doll's animation goes as soon as hiding begins, while the character stays until onHide()
    // and so leaves with the sliding form.
    if (deco_doll_) deco_doll_->hide();
    return true;
}

bool form_fail_gpu::clear() {
    auto panel = mission_gpu::shared();
    // The shared panel is only detached, never cleared, and only when it hangs in this group:
    // another form may have taken it since.
    if (group_ && panel->parent() == group_.get()) panel->remove_from_parent();
    clear_character();
    // The pulse works on the retry button, so it is ended before the button is cleared. The null
    // tests let clear() run on a form whose contents were not built.
    if (retry_pulse_) retry_pulse_->clear();
    retry_pulse_.reset();
    if (btn_retry_) btn_retry_->clear();
    btn_retry_ = util::clear_sprite(btn_retry_);
    btn_close_ = util::clear_btn(btn_close_);
    if (level_) level_->clear();
    level_ = util::clear_sprite(level_);
    if (gold_) gold_->clear();
    gold_ = util::clear_sprite(gold_);
    if (chase_gauge_) chase_gauge_->clear();
    chase_gauge_ = util::clear_sprite(chase_gauge_);
    if (fail_emotion_) fail_emotion_->clear();
    fail_emotion_ = util::clear_sprite(fail_emotion_);
    deco_zizi_ = skeleton::util::clear_deco(deco_zizi_);
    deco_doll_ = skeleton::util::clear_deco(deco_doll_);
    for (auto* img : {&img_chain_left_, &img_chain_right_, &img_title_bg_, &img_chaser_, &img_light_, &img_mission_bg_, &img_doll_})
        *img = util::clear_img(*img, false);
    txt_title_ = util::clear_text(txt_title_);
    character_layer_ = util::clear_sprite(character_layer_);
    game_data_.reset();
    game_end_data_.reset();
    // The base comes last, because the parent test at the top still needs group_ and the parts
    // above are taken out of it first.
    return popup::clear();
}

}  // namespace stages::game::result::fail
