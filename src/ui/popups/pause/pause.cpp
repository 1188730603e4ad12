/*
 * Lays out the pause popup, keeps the resume and exit callbacks its opener gave it, and runs one
 * of them once the player has chosen. The callbacks arrive in show() and stay until clear(), so
 * they outlive a hide. The two switches write straight to the saved options and mirror them with
 * their strikes. Because the opener has already stopped the run, a show refused off the game
 * screen and a failed build both call resume.
 */
#include "ui/popups/pause/pause.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "logic/help/itutorial_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popups/pause/btn_select_bgm.h"
#include "ui/popups/pause/btn_select_sound.h"
#include "ui/util/scale9_btn.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::pause {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;

constexpr double WIDTH = 520;
constexpr double TITLE_Y = 24;
constexpr double TITLE_HEIGHT = 56;
constexpr double TITLE_SIZE = 44;
constexpr std::uint32_t TITLE_COLOR = 0xFFF3C4;
constexpr double DECORATION_Y = -96;
constexpr double SWITCH_Y = 110;
constexpr double SWITCH_GAP = 40;
constexpr double BUTTON_WIDTH = 360;
constexpr double BUTTON_HEIGHT = 96;
// The switches end at 110 + 24 + 130 = 264, which leaves 26 above this button; it ends at 386,
// which leaves 24 above the exit button.
constexpr double RESUME_Y = 290;
constexpr double EXIT_Y = 410;
// The fixed edges of the button picture (120 by 90), in its own pixels.
constexpr double GRID_LEFT = 30, GRID_TOP = 30, GRID_RIGHT = 90, GRID_BOTTOM = 60;
constexpr double CAPTION_SIZE = 34;
constexpr std::uint32_t CAPTION_COLOR = 0xFFFFFF;

logic::game::save_data& options() { return logic::game::save_data::getInstance(); }
void play_click() { sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON); }
// A missing callback is skipped.
void call(const rt::payload& in_callback) { in_callback.call(); }
}  // namespace

pause::pause() : popup(true, false, 0.5) {}

pause::~pause() = default;

// Also false while there is no stage manager, so the popup then counts as off the game screen.
bool pause::is_game_screen() {
    const auto& screens = common_lib::stage::stage_manager::getInstance();
    return screens && common_lib::stage::stage_enum::ID_FIELD == screens->current_stage_id();
}

void pause::init() {
    show_loading_circle();
    make_atlas(PATH);
}

void pause::init_contents() {
    init_group();
    img_bg_ = gpu_util::init_img(group_, atlas_, "bg");
    // The picture's width drives the layout; the constant only stands in when the atlas has no
    // background.
    const double width = img_bg_ ? img_bg_->width() : WIDTH;
    img_decoration_ = gpu_util::init_img(group_, atlas_, "decoration");
    if (img_decoration_) img_decoration_->set_position((width - img_decoration_->width()) / 2, DECORATION_Y);
    // The decoration hangs into the popup from above, so with it the title moves down 40, from 24
    // to 64.
    txt_title_ = gpu_util::init_text(group_, 0, TITLE_Y + (img_decoration_ ? 40 : 0), width, TITLE_HEIGHT, TITLE_SIZE,
                                     TITLE_COLOR, common_lib::font::font_finder::getInstance().title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(logic::lang::text_of(lang_enum::TXT_PAUSE));

    // The buttons belong to this popup, so their callbacks hold it weakly; a shared pointer would
    // make a cycle that keeps both alive.
    std::weak_ptr<pause> me = self<pause>();
    // Centres the pair of switches. At a width of 520 this gives (520 - 260 - 40) / 2 = 110, and
    // the second switch starts at 110 + 130 + 40 = 280.
    const double switches_x = (width - 2 * btn_select::SIZE - SWITCH_GAP) / 2;
    btn_bgm_ = std::make_shared<btn_select_bgm>(atlas_, [me] {
        if (auto self = me.lock()) self->onClickBgm();
    });
    btn_bgm_->set_position(switches_x, SWITCH_Y + TITLE_Y);
    group_->add_child(btn_bgm_);
    btn_sound_ = std::make_shared<btn_select_sound>(atlas_, [me] {
        if (auto self = me.lock()) self->onClickSound();
    });
    btn_sound_->set_position(switches_x + btn_select::SIZE + SWITCH_GAP, SWITCH_Y + TITLE_Y);
    group_->add_child(btn_sound_);

    btn_resume_ = make_button(RESUME_Y, lang_enum::TXT_RESUME, &pause::onClickResume);
    btn_exit_ = make_button(EXIT_Y, lang_enum::TXT_EXIT_INGAME, &pause::onClickExit);
    complete_init();
}

// Makes one captioned button, centred across the popup, that runs the given member function when
// tapped. Returns null when the atlas lacks the button picture.
std::shared_ptr<ui::util::scale9_btn> pause::make_button(double in_y, std::int32_t in_caption,
                                                         void (pause::*in_action)()) {
    const auto texture = atlas_ ? atlas_->get_texture("btn") : nullptr;
    if (!texture) return nullptr;
    const double width = img_bg_ ? img_bg_->width() : WIDTH;
    auto label = gpu_util::init_text(nullptr, 0, 0, BUTTON_WIDTH, BUTTON_HEIGHT, CAPTION_SIZE, CAPTION_COLOR,
                                     common_lib::font::font_finder::getInstance().title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    label->set_text(logic::lang::text_of(in_caption));
    std::weak_ptr<pause> me = self<pause>();
    return gpu_util::init_scale9_btn(
        group_, texture, nullptr, nullptr,
        [me, in_action](rt::event&) {
            if (auto self = me.lock()) ((*self).*in_action)();
        },
        (width - BUTTON_WIDTH) / 2, in_y, BUTTON_WIDTH, BUTTON_HEIGHT, GRID_LEFT, GRID_TOP, GRID_RIGHT, GRID_BOTTOM,
        label);
}

bool pause::show(const rt::payload& in_obj) {
    // Stored ahead of the base's show, so the callbacks are in place even when that returns false,
    // and a build failing afterwards still has a resume to call.
    if (in_obj.has("callback1")) callback1_ = in_obj["callback1"];
    if (in_obj.has("callback2")) callback2_ = in_obj["callback2"];
    if (!popup::show(in_obj)) return false;
    if (!is_game_screen()) {
        hide(false);
        // The bar paused the run and hid the board before asking; a refusal
        // must give the run back, or it stays frozen with no way out.
        call(callback1_);
        return false;
    }
    // Read again at each show: the popup is kept between shows, and the options may have changed
    // meanwhile.
    if (btn_bgm_) btn_bgm_->set_visible_stop(!options().use_bgm());
    if (btn_sound_) btn_sound_->set_visible_stop(!options().use_effect());
    return true;
}

void pause::on_build_failed() {
    // The base's removal clears the callbacks.
    const rt::payload resume = callback1_;
    popup::on_build_failed();
    call(resume);
}

// Runs once per act_once grant, which keeps a second tap from resuming twice. The callback is
// called after hide(), so hiding must not clear the popup: clear() empties callback1_ and the run
// would stay stopped.
void pause::onClickResume() {
    if (!act_once()) return;
    play_click();
    hide();
    if (is_game_screen()) call(callback1_);
}

// Same order as resume, but the lesson ends before the exit callback runs, so nothing of it is
// left active when the opener leaves the run.
void pause::onClickExit() {
    if (!act_once()) return;
    play_click();
    hide();
    // Leaving the run leaves its lesson: it plays again from the start next
    // time, since no flag was set.
    if (logic::help::itutorial_manager* lesson = logic::help::itutorial_manager::get()) lesson->end();
    if (is_game_screen()) call(callback2_);
}

// Flips the saved option and then sets the strike to its opposite: effects going from on to off
// show the strike. The click is asked for after the new value is stored.
void pause::onClickSound() {
    const bool on = !options().use_effect();
    options().set_use_effect(on);
    if (btn_sound_) btn_sound_->set_visible_stop(!on);
    play_click();
}

void pause::onClickBgm() {
    const bool on = !options().use_bgm();
    options().set_use_bgm(on);
    if (btn_bgm_) btn_bgm_->set_visible_stop(!on);
    play_click();
    // Sent for both directions and without a value, so a listener has to read the option, which is
    // why it is set first.
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_PLAY_BGM);
}

// Drops the callbacks along with the widgets, so nothing the opener captured is held on. The
// switches empty themselves before they are released.
bool pause::clear() {
    callback1_ = {};
    callback2_ = {};
    if (btn_bgm_) btn_bgm_->clear();
    if (btn_sound_) btn_sound_->clear();
    btn_bgm_.reset();
    btn_sound_.reset();
    btn_resume_ = gpu_util::clear_scale9_btn(btn_resume_);
    btn_exit_ = gpu_util::clear_scale9_btn(btn_exit_);
    img_decoration_ = gpu_util::clear_img(img_decoration_);
    txt_title_.reset();
    return popup::clear();
}

}  // namespace ui::popups::pause
