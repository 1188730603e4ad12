/*
 * Runs a reveal as a chain of timers and tweens: start_directing stores the pick and waits, step2
 * starts the frog and dims the backdrop, and the end of that fade sets the timer for step3, which
 * opens a popup from the stored values. show_for_type first brings the field back to full view,
 * for a reveal and for the lesson's start_tuto alike. hide fades the whole field and ends in
 * on_hide. init has to come before all of these, since they use the decorations and tweens it
 * makes.
 */
#include "ui/card_shop/ani/card_appear_field.h"

#include "logic/card/card_enum.h"
#include "logic/card/card_manager.h"
#include "logic/help/itutorial_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "runtime/anim/juggler.h"
#include "runtime/core/loop.h"
#include "runtime/display/tween_props.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/figure/overview_character_abstract_gpu.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/armature_set.h"

namespace ui::card_shop::ani {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::card::card_enum;
using ui::popup::gpu::popup_enums;
constexpr const char* STAR_FILE = "skeleton_anim/room/greenbear/greenbear_star3";
constexpr const char* STAR_ARMATURE = "greenbear_star3";
constexpr double STAR_POS[3][2] = {{60, 360}, {590, 250}, {465, 550}};
constexpr double TUTO_NEXT_MS = 2500;
// The heroine's wait and fade make 1 + 1.5 = 2.5 s, the same span as the 2500 ms given to the
// lesson's next step.
constexpr double HEROINE_FADE_DELAY = 1;
constexpr double HEROINE_FADE_SECONDS = 1.5;
constexpr unsigned BTN_CONFIRM = 2;

std::shared_ptr<gpu::decoration> make_deco(const std::shared_ptr<rt::container>& in_parent, const char* in_file,
                                           const char* in_armature, bool in_touch, double in_x, double in_y) {
    auto deco = std::make_shared<gpu::decoration>(in_file, in_armature, in_touch);
    deco->set_rect_info(in_x, in_y, 1, 1);
    in_parent->add_child(deco);
    deco->init();
    return deco;
}
}  // namespace

card_appear_field::card_appear_field(hide_ui_fn in_hide_ui) : hide_ui_(std::move(in_hide_ui)) {}

void card_appear_field::init(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    auto me = self<rt::container>();
    set_y(Y);
    img_bg_ = gpu_util::init_img(me, in_atlas, "appear_field/bg", 0, 0);
    if (img_bg_) {
        // A picture of half the screen's width, drawn over the field's place.
        img_bg_->set_width(768);
        img_bg_->set_height(720);
    }
    img_circle_ = gpu_util::init_img(me, in_atlas, "appear_field/circle", 237, 334);
    for (std::size_t i = 0; i < stars_.size(); ++i)
        stars_[i] = make_deco(me, STAR_FILE, STAR_ARMATURE, true, STAR_POS[i][0], STAR_POS[i][1]);
    card_ = make_deco(me, CARD_FILE, CARD_ARMATURE, false, 307, 337 - 160);
    compose_ = make_deco(me, COMPOSE_FILE, COMPOSE_ARMATURE, false, 270, 337 - 160);
    compose_->hide();
    frog_ = make_deco(me, FROG_FILE, FROG_ARMATURE, false, 620, 425);
    std::weak_ptr<card_appear_field> weak = self<card_appear_field>();
    // The handler asks the frog which animation has just ended, so that the end of "jump" leads
    // back to "normal" and the end of another one starts nothing.
    frog_done_ = frog_->add_listener(gpu::decoration::EVENT_ANI_COMPLETE, [weak](rt::event&) {
        auto me_now = weak.lock();
        if (me_now && me_now->frog_ && "jump" == me_now->frog_->ani_name()) me_now->frog_->start_ani("normal");
    });
    // A face set before the card's skeleton arrived is set again once it has.
    card_loaded_ = card_->add_listener(gpu::decoration::EVENT_LOADED, [weak](rt::event&) {
        if (auto me_now = weak.lock()) me_now->set_card_face(me_now->is_rare_face_);
    });
    // The tweens are made once and reset for each run, so stopping a member reaches whichever run
    // is under way.
    bg_fade_ = std::make_shared<rt::tween>();
    field_fade_ = std::make_shared<rt::tween>();
    heroine_fade_ = std::make_shared<rt::tween>();
}

void card_appear_field::init_character() {
    // A second call keeps the heroine that is there; after clear_character a new one is made.
    if (heroine_) return;
    heroine_ = std::make_shared<figure::overview_character_front_gpu>(self<rt::container>(), 410, 170);
    heroine_->init_armature_set();
}

void card_appear_field::clear_character() {
    if (heroine_) heroine_->clear();
    heroine_.reset();
}

void card_appear_field::set_card_face(bool in_is_rare) {
    is_rare_face_ = in_is_rare;
    if (card_) card_->set_texture("card", std::string(gpu::decoration::PART_PREFIX) + (in_is_rare ? "rare" : "normal"));
}

void card_appear_field::show_for_type(std::int32_t in_pick_type) {
    // A hide still fading would go on lowering the alpha and end in on_hide, taking away the field
    // just shown. Both fades are therefore stopped before the alphas return to 1; the backdrop
    // needs this too, as a past reveal leaves it at 0.1.
    field_fade_->stop();
    bg_fade_->stop();
    if (img_bg_) img_bg_->set_alpha(1);
    set_alpha(1);
    set_visible(true);
    for (const auto& star : stars_) star->show();
    frog_->show();
    // Reinforced and composed cards show the swirl and return before set_card_face, so
    // is_rare_face_ keeps the value of an earlier pick.
    if (card_enum::PICK_TYPE_REINFORCE == in_pick_type || card_enum::PICK_TYPE_COMPOSE == in_pick_type) {
        card_->hide();
        compose_->show();
        return;
    }
    compose_->hide();
    card_->show();
    // PICK_TYPE_RARE and PICK_TYPE_ABOVE_A get the rare face; whatever else comes this far, -1
    // included, gets the normal one.
    set_card_face(card_enum::PICK_TYPE_RARE == in_pick_type || card_enum::PICK_TYPE_ABOVE_A == in_pick_type);
}

bool card_appear_field::start_directing(std::int32_t in_index, std::int32_t in_pick_type, bool in_need_hide_shop) {
    // Returns before a member is touched, so a reveal already under way keeps its index, type and
    // timer.
    if (-1 == in_index) return false;
    pick_index_ = in_index;
    pick_type_ = in_pick_type;
    need_hide_shop_ = in_need_hide_shop;
    show_for_type(in_pick_type);
    ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    if (hide_ui_) hide_ui_();
    std::weak_ptr<card_appear_field> weak = self<card_appear_field>();
    // step_timer_ holds whichever step is being waited for, this one now and step3 later, so one
    // cancel in clear stops the chain at either point.
    step_timer_ = rt::loop::current().call_after_ms(STEP1_MS, [weak] {
        if (auto me = weak.lock()) me->step2();
    });
    return true;
}

void card_appear_field::step2() {
    frog_->start_ani("jump");
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_CARD_PICK);
    if (!img_bg_) return;
    std::weak_ptr<card_appear_field> weak = self<card_appear_field>();
    bg_fade_->reset(img_bg_, FADE_SECONDS);
    bg_fade_->animate(rt::props::alpha(img_bg_), FADED_ALPHA);
    // The next wait starts from the end of the fade, not from step2: 500 ms, then 1 s of fade,
    // then 1000 ms make 2500 ms up to step3.
    bg_fade_->on_complete([weak] {
        auto me = weak.lock();
        if (!me) return;
        me->step_timer_ = rt::loop::current().call_after_ms(STEP3_MS, [weak] {
            if (auto me_now = weak.lock()) me_now->step3();
        });
    });
    rt::juggler::main().add(bg_fade_);
}

void card_appear_field::step3() {
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    if (card_enum::REINFORCE_FAIL_INDEX == pick_index_) {
        popups.show_common_popup(logic::lang::text_of(logic::lang::lang_enum::TXT_REINFORCE_FAIL),
                                 {std::make_shared<ui::popups::common::common_popup_btn_data>(BTN_CONFIRM, nullptr)});
        auto& cards = logic::card::card_manager::getInstance();
        // The refresh goes out before the reinforce popup is asked for, so the shop's listener can
        // bring its controls back underneath; the popup then opens on the tab used before.
        cards.dispatch_refresh(-1);
        cards.show_reinforce(cards.prev_reinforce_tab(), -1);
    } else {
        popups.show(popup_enums::POPUP_CARD_PICK, rt::payload_record{{"pick_idx", std::int64_t{pick_index_}},
                                                                     {"pick_type", std::int64_t{pick_type_}},
                                                                     {"need_hide_shop", need_hide_shop_}});
    }
    // With need_hide_shop_ set the field stays in view behind the popup; otherwise it starts
    // fading as the popup opens.
    if (!need_hide_shop_) hide();
}

bool card_appear_field::start_tuto() {
    if (auto* tutorial = logic::help::itutorial_manager::get()) tutorial->next_step(TUTO_NEXT_MS);
    // On a field that has revealed nothing yet pick_type_ is -1, so the lesson opens with the
    // plain card in its normal look.
    show_for_type(pick_type_);
    ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    if (hide_ui_) hide_ui_();
    if (heroine_ && heroine_->armature_set() && heroine_->armature_set()->armatureClip()) {
        const auto& clip = heroine_->armature_set()->armatureClip();
        // The alpha drops to 0 ahead of the tween, because the heroine would otherwise stand in
        // full view during the 1 s delay and then vanish.
        clip->set_alpha(0);
        heroine_fade_->reset(clip, HEROINE_FADE_SECONDS);
        heroine_fade_->set_delay_sec(HEROINE_FADE_DELAY);
        heroine_fade_->animate(rt::props::alpha(clip), 1);
        rt::juggler::main().add(heroine_fade_);
    }
    return true;
}

void card_appear_field::hide() {
    // A field already out of sight needs no fade, so the shop can call this at every refresh.
    if (!visible()) return;
    std::weak_ptr<card_appear_field> weak = self<card_appear_field>();
    auto me = self<rt::container>();
    field_fade_->reset(me, HIDE_SECONDS);
    field_fade_->animate(rt::props::alpha(me), 0);
    field_fade_->on_complete([weak] {
        if (auto me_now = weak.lock()) me_now->on_hide();
    });
    rt::juggler::main().add(field_fade_);
}

// Ends a fade, and is also called straight from the shop's onHide, without one. Each piece is
// checked, so it also works on a field whose pieces are not there.
void card_appear_field::on_hide() {
    set_visible(false);
    for (const auto& star : stars_)
        if (star) star->hide();
    for (const auto& deco : {frog_, card_, compose_})
        if (deco) deco->hide();
}

void card_appear_field::clear() {
    // The timer and the tweens stop first, so that no step or fade end runs on pieces that are
    // being taken down.
    step_timer_.cancel();
    for (const auto& fade : {bg_fade_, field_fade_, heroine_fade_})
        if (fade) fade->stop();
    frog_done_.reset();
    card_loaded_.reset();
    clear_character();
    for (auto& star : stars_) {
        if (star) star->clear();
        star = gpu_util::clear_sprite(star);
    }
    // The loop goes over the members' addresses, so that the assignment changes the members and
    // not copies of them.
    for (auto* deco : {&card_, &compose_, &frog_}) {
        if (*deco) (*deco)->clear();
        *deco = gpu_util::clear_sprite(*deco);
    }
    img_circle_ = gpu_util::clear_img(img_circle_, false);
    img_bg_ = gpu_util::clear_img(img_bg_, false);
    hide_ui_ = nullptr;
    pick_index_ = -1;
    pick_type_ = -1;
    need_hide_shop_ = false;
}

}  // namespace ui::card_shop::ani
