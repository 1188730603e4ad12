/*
 * Shows a costume set's level-up and then moves the popup queue on. init_contents() builds the
 * fixed layout; show() fills in the level, scores and reward and creates the heroine, which is
 * made anew after each hide. Confirming only hides the popup: onHide() removes it from the manager
 * and then pops the queue. A failed build pops the queue as well, so both ways out let the next
 * entry come. clear() takes down what is left, whether or not onHide() has already dropped the
 * heroine.
 */
#include "ui/popups/levelup/levelup_character.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popup/popup_queue_drain.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::levelup {

namespace {

using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;
using ui::util::gpu::util;

constexpr double WIDTH = 391;
constexpr double HEIGHT = 526;
constexpr double TITLE_Y = 22;
constexpr double TITLE_HEIGHT = 56;
constexpr double HEROINE_Y = 232;
// The front figure stands left of its origin.
constexpr double HEROINE_CENTRE_SHIFT = 28;
constexpr double SCORE_TITLE_Y = 210;
// The heading above ends at 210 + 30 = 240, where the scores begin; they end at 284, 8 units above
// the reward panel.
constexpr double SCORE_Y = 240;
constexpr double SCORE_HEIGHT = 44;
constexpr double SCORE_WIDTH = 120;
constexpr double REWARD_Y = 292;
constexpr double CONFIRM_Y = 424;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
constexpr std::uint32_t SCORE_COLOR = 0xFFE066;

}  // namespace

levelup_character::levelup_character() : popup(true, true, 1) {}

levelup_character::~levelup_character() = default;

void levelup_character::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<levelup_character>(popup_enums::POPUP_LEVELUP_CHARACTER);
}

void levelup_character::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(PATH);
}

void levelup_character::init_contents() {
    init_group();
    img_bg_ = util::init_img_using_texture(group_, util::common_texture("card_back"));
    // The layout follows the real card picture; the constants stand in only when the texture is
    // not there.
    const double width = img_bg_ ? img_bg_->width() : WIDTH;
    const double height = img_bg_ ? img_bg_->height() : HEIGHT;

    // Held weakly because the button, a descendant of this popup, keeps the callback; a strong
    // pointer would keep the popup alive through its own child.
    std::weak_ptr<levelup_character> me = self<levelup_character>();
    if (auto texture = util::common_texture("btn/btn_type5")) {
        btn_confirm_ = util::init_text_btn(
            group_, texture,
            [me](rt::event&) {
                if (auto popup = me.lock()) popup->onClickConfirm();
            },
            logic::lang::text_of(lang_enum::TXT_CONFIRM2), (width - texture->width()) / 2,
            std::min(CONFIRM_Y, height - texture->height() - 12), 0, 0, texture->width(), texture->height() - 6, 30,
            TEXT_COLOR);
        if (btn_confirm_) {
            btn_confirm_->set_v_align(rt::v_align::center);
            // The back key then acts as the confirm button does, which is the popup's only way to
            // close.
            set_back_button(btn_confirm_->btn());
        }
    }

    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_level_ = util::init_text(group_, 16, TITLE_Y, width - 32, TITLE_HEIGHT, 44, TEXT_COLOR, fonts.title_font_gpu(),
                                 rt::h_align::center, rt::v_align::center);
    txt_score_title_ = util::init_text(group_, 16, SCORE_TITLE_Y, width - 32, 30, 24, TEXT_COLOR,
                                       fonts.string_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_score_title_->set_text(logic::lang::text_of(lang_enum::TXT_SCORE_UP));
    // The two scores leave a gap of 72 units around the middle for the arrow. On a card 391 wide,
    // the old score ends at 159.5, aligned right, and the new one starts at 231.5, aligned left,
    // so both stay beside the arrow whatever their length.
    txt_score_current_ = util::init_text(group_, width / 2 - 36 - SCORE_WIDTH, SCORE_Y, SCORE_WIDTH, SCORE_HEIGHT, 36,
                                         TEXT_COLOR, fonts.number_font_gpu(), rt::h_align::right, rt::v_align::center);
    txt_score_next_ = util::init_text(group_, width / 2 + 36, SCORE_Y, SCORE_WIDTH, SCORE_HEIGHT, 36, SCORE_COLOR,
                                      fonts.number_font_gpu(), rt::h_align::left, rt::v_align::center);
    // Light lines on the lit card: the card's deepened rim keeps them read.
    const auto rim = ui::util::gpu::caption_rim::face_of(img_bg_ ? img_bg_->get_texture() : nullptr);
    for (const auto& line : {txt_level_, txt_score_title_, txt_score_current_, txt_score_next_})
        ui::util::gpu::caption_rim::apply(*line, rim);
    img_score_arrow_ = util::init_img(group_, atlas_, "arrow");
    if (img_score_arrow_)
        img_score_arrow_->set_position((width - img_score_arrow_->width()) / 2,
                                       SCORE_Y + (SCORE_HEIGHT - img_score_arrow_->height()) / 2);

    // The panel also takes a null background and then uses a width of its own, so it is made in
    // either case.
    reward_ = std::make_shared<reward>(atlas_ ? atlas_->get_texture("reward_bg") : nullptr);
    reward_->set_position((width - reward_->width()) / 2, REWARD_Y);
    group_->add_child(reward_);

    // The heroine gets a holder of her own, so that she can be created and dropped at each show
    // and hide while her place in the group stays. It takes no touches and so cannot block the
    // confirm button.
    character_holder_ = std::make_shared<rt::container>();
    character_holder_->set_touchable(false);
    character_holder_->set_position(width / 2 + HEROINE_CENTRE_SHIFT, HEROINE_Y);
    group_->add_child(character_holder_);
    complete_init();
}

bool levelup_character::show(const rt::payload& in_obj) {
    // While the popup is still building the texts and the holder may not exist yet, so nothing
    // below may run, the sound included.
    if (!popup::show(in_obj)) return false;
    set_info_levelup();
    if (reward_) reward_->set_info();
    // Created only if there is none: a repeated show keeps the figure, while onHide() resets it.
    if (!overview_character_ && character_holder_) {
        // Drawn at its own size whatever the scale the popup gives its body.
        const double scale = 0 != scale_x() ? 1 / scale_x() : 1;
        overview_character_ =
            std::make_unique<ui::figure::overview_character_front_gpu>(character_holder_, 0, 0, scale);
        overview_character_->init_armature_set();
    }
    // Only the confirm button closes it.
    remove_click_event();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_LEVEL_UP);
    return true;
}

void levelup_character::set_info_levelup() {
    using namespace logic::dress_room::full_set;
    const std::uint32_t set = full_set_manager::getInstance().current_full_set_index();
    current_level_ = info::full_set_info_manager::getInstance().get_level(set);
    // Level 0 has nothing to announce, and as the level is unsigned, the 0 - 1 further down would
    // wrap round to a huge number.
    if (0 == current_level_) return;
    const std::string level = logic::lang::text_of(lang_enum::TXT_LEVEL) + " ";
    // The top level shows the text for the maximum in place of its number; another level, such as
    // 3, ends in "3!!".
    txt_level_->set_text(full_set_manager::getInstance().is_max_level(set, current_level_)
                             ? level + logic::lang::text_of(lang_enum::TXT_MAX2) + "!!"
                             : level + std::to_string(current_level_) + "!!");
    const data::full_set_data* set_data = data::local_data::getInstance().get_data_using_index(set);
    if (!set_data) return;
    // For level 3 this reads the row of level 2 for the left score and then the row of level 3 for
    // the right one. Each text is written only once its row is found, and a missing lower row ends
    // the method before either score.
    const data::full_set_level_data* below = set_data->get_level(current_level_ - 1);
    if (!below) return;
    txt_score_current_->set_text(std::to_string(below->score()) + "%");
    const data::full_set_level_data* reached = set_data->get_level(current_level_);
    if (!reached) return;
    txt_score_next_->set_text(std::to_string(reached->score()) + "%");
}

void levelup_character::onClickConfirm() {
    // Asked before anything else, so that a press the guard refuses neither animates the button
    // nor hides the popup again.
    if (!act_once()) return;
    press(btn_confirm_);
    hide();
}

void levelup_character::onHide() {
    popup::onHide();
    // The figure was built into character_holder_, so it is cleared while that holder still
    // exists.
    if (overview_character_) overview_character_->clear();
    overview_character_.reset();
    // The popup goes before the queue shows its next entry, so a second
    // level-up waiting there is shown by a fresh popup, not by this one.
    auto keep = self<levelup_character>();
    // This may drop the manager's reference to the popup; keep, taken just above, holds the object
    // until the method has returned.
    ui::popup::gpu::popup_manager::getInstance().remove_item(popup_enums::POPUP_LEVELUP_CHARACTER);
    ui::popup::popup_queue_drain::pop();
}

void levelup_character::on_build_failed() {
    popup::on_build_failed();
    // A popup that could not be built is not shown and hidden in the normal way, so the pop in
    // onHide() cannot be relied on here.
    ui::popup::popup_queue_drain::pop();
}

bool levelup_character::clear() {
    btn_confirm_ = util::clear_text_btn(btn_confirm_);
    for (auto* txt : {&txt_level_, &txt_score_title_, &txt_score_current_, &txt_score_next_}) *txt = util::clear_text(*txt);
    img_score_arrow_ = util::clear_img(img_score_arrow_, false);
    // After a normal hide the figure is already gone and this does nothing; it matters when the
    // popup is cleared while still showing. It must come before the holder is released.
    if (overview_character_) overview_character_->clear();
    overview_character_.reset();
    character_holder_ = util::clear_sprite(character_holder_);
    // The panel drops its own pictures and texts first, then leaves the group.
    if (reward_) reward_->clear();
    reward_ = util::clear_sprite(reward_);
    current_level_ = 0;
    // The body is the shared common atlas's picture: it stays with the atlas.
    img_bg_ = util::clear_img(img_bg_, false);
    // The base part comes last, once the children made here have been released.
    return popup::clear();
}

}  // namespace ui::popups::levelup
