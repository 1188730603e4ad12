/*
 * Offers a revival after a failed survival run, on top of the flow of chance_abstract. init()
 * starts the atlas and init_contents() builds the panel from it, ending in complete_init(). show()
 * fills in the scores and items but hides the controls, which show_ui() later gathers and hands to
 * the show animation. Two score panels share one place, and refresh_score_info() decides which of
 * them is seen. clear() takes down the parts made here before the base clears its own.
 */
#include "stages/game/result/revival_survival/revival_survival.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "common_lib/font/font_finder.h"
#include "logic/game/game_end_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/survival/survival_my_info.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/figure/figure_enum.h"
#include "ui/figure/overview_character_abstract_gpu.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/util.h"

namespace stages::game::result::revival_survival {

namespace {
using logic::lang::lang_enum;
using ui::figure::figure_enum;
using ui::util::gpu::util;
namespace skeleton = ui::util::skeleton;

// Places on the panel, in units of the shown (doubled) background.
constexpr double CONTENT_WIDTH = 568;
constexpr double LIGHT_Y = -70;
constexpr double HOST_X = 470, HOST_Y = 440;
constexpr double TITLE_Y = 24;
// The sad heroine stands between the title and the score panel.
constexpr double CHARACTER_X = 330, CHARACTER_Y = 330, CHARACTER_SCALE = 1.6;
// The best-score panel is centred: (568 - 520) / 2 = 24.
constexpr double PANEL_Y = 390, BEST_X = (CONTENT_WIDTH - my_best::WIDTH) / 2, SURPASS_X = 34;
constexpr double ITEM_Y = 600;
// High enough for the free revival's bubble between it and the button.
constexpr double ADVICE_Y = 766, ADVICE_HEIGHT = 44;
constexpr std::uint32_t ADVICE_COLOR = 0x6B4226;
// The advice ends at 766 + 44 = 810, which leaves 62 for the bubble above the button.
constexpr double ESCAPE_Y = 872;
constexpr double CLOSE_INSET = 10;
}  // namespace

revival_survival::revival_survival() = default;

revival_survival::~revival_survival() = default;

void revival_survival::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(PATH);
}

// One fixed goods type, whereas revival_gpu chooses by the share of the stage that was covered.
std::uint32_t revival_survival::find_goods_type() const {
    return logic::shop::to_number(logic::shop::shop_enum::TYPE_REVIVAL_SURVIVAL);
}

// The group comes first because the pictures, texts and panels are put into it. The background
// precedes the title and the panels so that they lie over it.
void revival_survival::init_contents() {
    init_group();
    init_chain();
    init_bg();
    init_deco();
    img_title_ = util::init_img(group_, atlas_, "title");
    if (img_title_) {
        // The scale is set before width() is read, so that the doubled picture is the one being
        // centred.
        util::set_big_scale(img_title_.get());
        img_title_->set_position((CONTENT_WIDTH - img_title_->width()) / 2, TITLE_Y);
    }
    init_img_doll();
    init_character_layer();
    character_layer_->set_position(CHARACTER_X, CHARACTER_Y);
    txt_advice_ = util::init_text(group_, 0, ADVICE_Y, CONTENT_WIDTH, ADVICE_HEIGHT, 24, ADVICE_COLOR,
                                  common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::center,
                                  rt::v_align::center);
    txt_advice_->set_text(logic::lang::text_of(lang_enum::TXT_REVIVAL_ADVICE));
    auto escape = atlas_ ? atlas_->get_texture("btn_escape") : nullptr;
    // The button does not exist yet, so its shown width is worked out from the texture: one of 150
    // is shown at 300 and goes to x 134.
    const double escape_width = escape ? escape->width() * 2 : 0;
    init_btn_escape(logic::lang::text_of(lang_enum::TXT_REVIVAL), (CONTENT_WIDTH - escape_width) / 2, ESCAPE_Y);
    init_btn_close();
    // The close button reaches 10 past the right edge and 10 above the top of the panel.
    if (btn_close_) btn_close_->set_position(CONTENT_WIDTH - btn_close_->width() + CLOSE_INSET, -CLOSE_INSET);
    surpass_user_ = std::make_shared<surpass_user>();
    surpass_user_->set_position(SURPASS_X, PANEL_Y);
    group_->add_child(surpass_user_);
    my_best_ = std::make_shared<my_best>();
    my_best_->set_position(BEST_X, PANEL_Y + 30);
    group_->add_child(my_best_);
    // The row of three cards is 3 * 123 + 2 * 12 = 393 wide, so it starts at (568 - 393) / 2 =
    // 87.5.
    init_item(logic::lang::text_of(lang_enum::TXT_REVIVAL_ITEM_DESC),
              (CONTENT_WIDTH - revival::revival_item::revival_item_list::GAP * 2 -
               revival::revival_item::revival_item::WIDTH * 3) /
                  2,
              ITEM_Y);
    // Stands last, when the parts that show() fills in have been made.
    complete_init();
}

void revival_survival::init_bg() {
    // The roof light glows above the panel, behind it.
    init_bg_light();
    img_bg_ = util::init_img(group_, atlas_, "bg2");
    if (img_bg_) util::set_big_scale(img_bg_.get());
}

void revival_survival::init_bg_light() {
    img_bg_light_ = util::init_img(group_, atlas_, "light");
    if (!img_bg_light_) return;
    util::set_big_scale(img_bg_light_.get());
    img_bg_light_->set_position((CONTENT_WIDTH - img_bg_light_->width()) / 2, LIGHT_Y);
}

void revival_survival::init_deco() {
    // The lobby's host stands where the stage offer has its doll.
    deco_doll_ = skeleton::util::init_deco(group_, "skeleton_anim/worldmap/obj/worldmap_devu", "worldmap_devu", HOST_X,
                                           HOST_Y, true);
}

bool revival_survival::show(const rt::payload& in_obj) {
    // When the base refuses, nothing below may run, as it works on the built panel.
    if (!show_base(in_obj)) return false;
    init_character();
    add_event();
    reset_ui();
    set_info();
    // The controls stay hidden until show_ui() brings them in. The list names its type because the
    // three pointers have different classes and need the common base.
    for (const std::shared_ptr<rt::display_object>& control :
         std::initializer_list<std::shared_ptr<rt::display_object>>{item_, btn_escape_, txt_advice_})
        if (control) control->set_visible(false);
    ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_STAT);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_RESULT_FAIL);
    return true;
}

void revival_survival::init_character() {
    // An existing figure is kept; clear_character() has to drop it before a new one is made.
    if (overview_character_ || !character_layer_) return;
    overview_character_ = std::make_unique<ui::figure::overview_character_front_gpu>(character_layer_, 0, 0, CHARACTER_SCALE);
    auto* view = overview_character_.get();
    // The listener is added before the armature set is started, so a load that ends at once is not
    // missed. The sad face is set again on loading, besides the direct call below.
    character_loaded_ = overview_character_->add_listener(
        ui::figure::overview_character_abstract_gpu::EVENT_LOADED,
        [view](rt::event&) { view->set_emotion(figure_enum::EMOTION_SAD); });
    overview_character_->init_armature_set();
    view->set_emotion(figure_enum::EMOTION_SAD);
}

bool revival_survival::clear_character() {
    // The listener's callback holds a bare pointer to the figure, so it is let go before the base
    // removes the figure.
    character_loaded_ = {};
    return chance_abstract::clear_character();
}

// Only the escape button has a state to reset here.
void revival_survival::reset_ui() {
    if (btn_escape_) btn_escape_->reset();
}

bool revival_survival::set_info() {
    need_hide_fall_ani_ = false;
    // Refreshing also clears the items picked during an earlier offer.
    if (item_) item_->refresh();
    refresh_score_info();
    return true;
}

// Shows either the best-score panel or the panel of surpassed users. With a season score of 800, a
// run of 500 shows 500 against 800. A run of 800 or 900 shows the surpassed users, or falls back
// to the best-score panel with 800 when that panel's set_info() returns false.
void revival_survival::refresh_score_info() {
    if (!my_best_ || !surpass_user_) return;
    // Without end data the run counts as 0.
    const double run = game_end_data_ ? game_end_data_->total_score() : 0;
    const auto& mine = logic::survival::survival_my_info::getInstance();
    const double season = mine.score();
    const auto best = [this](double in_score, double in_best) {
        surpass_user_->hide();
        my_best_->set_info(in_score, in_best);
        my_best_->show();
    };
    // Without a season score or a league there is nothing to compare with, so the run is shown as
    // its own best.
    if (0 == season || 0 == mine.league()) return best(run, run);
    if (run < season) return best(run, season);
    if (!surpass_user_->set_info()) return best(run, season);
    my_best_->hide();
    surpass_user_->show();
}

bool revival_survival::show_ui_action_btn(std::vector<std::shared_ptr<rt::display_object>>& io_list) {
    // No add-moves buttons, whether or not the run counts its moves.
    refresh_escape();
    io_list.push_back(btn_escape_);
    return true;
}

// The controls are listed from top to bottom: items, advice, then the escape button.
void revival_survival::show_ui() {
    std::vector<std::shared_ptr<rt::display_object>> list;
    if (item_) list.push_back(item_);
    if (txt_advice_) list.push_back(txt_advice_);
    show_ui_action_btn(list);
    play_show_ui_ani(list);
}

bool revival_survival::revival() {
    // The heroine stops looking sad before the delayed revival begins.
    if (overview_character_) overview_character_->set_emotion(figure_enum::EMOTION_NORMAL);
    revival_after_delay();
    return true;
}

bool revival_survival::clear() {
    // Each panel first drops its own children and is then released itself; the null checks allow
    // for a clear before the contents were built.
    if (my_best_) my_best_->clear();
    my_best_ = util::clear_sprite(my_best_);
    if (surpass_user_) surpass_user_->clear();
    surpass_user_ = util::clear_sprite(surpass_user_);
    img_title_ = util::clear_img(img_title_, false);
    txt_advice_ = util::clear_text(txt_advice_);
    return chance_abstract::clear();
}

}  // namespace stages::game::result::revival_survival
