/*
 * Builds the common body of the workshop popups from their atlas and wires the grid, tabs,
 * overview and button to the hooks each popup fills in. A tap on a card goes to the list, which
 * holds the two choices and calls back into refresh_step; a tap on an overview slot goes through
 * on_overview to that same list, so the choices live in one place. show stores the requested tab
 * and card first and applies them in set_info once the contents exist. is_closing_ runs from a
 * close or hide to the next completed show and keeps the action button quiet meanwhile.
 */
#include "ui/popups/card_reinforce/card_work_popup.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/help/itutorial_manager.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/card_shop/lesson_rect.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_reinforce {

namespace {
using gpu_util = ui::util::gpu::util;
namespace caption_rim = ui::util::gpu::caption_rim;
using logic::card::card_manager;

constexpr double TITLE_Y = 18;
// The lesson frames the close button with a 100 x 100 frame from its corner:
// it stands far enough in for the frame to stay on the screen.
constexpr double CLOSE_X = 664, CLOSE_Y = 14;
// The tabs end at 84 + 59 = 143, five units above the grid at 148, so a taller tab would reach
// into the cards.
constexpr double TAB_Y = 84, TAB_HEIGHT = 59;
constexpr double LIST_X = 55, LIST_Y = 148;
constexpr double BOTTOM_Y = 598;
constexpr double OVERVIEW_X = 48, OVERVIEW_Y = 602, OVERVIEW_SCALE = 0.8;
// The guide's lines keep the room of the wooden panel's rim on the right.
constexpr double TEXT_X = 388, TEXT_WIDTH = 340;
constexpr double GUIDE_Y = 612;
// The action button stands under the guide, its right edge with the
// guide's, its foot on the wooden panel's.
constexpr double BUTTON_X = TEXT_X + TEXT_WIDTH - card_compose::btn_action::WIDTH;
// The wooden panel ends at 598 + 191 = 789; the further 4 puts the button's foot at 785, just
// inside it.
constexpr double BUTTON_Y = card_work_popup::HEIGHT - 12 - 4 - card_compose::btn_action::HEIGHT;

// An absent key gives -1, which set_info takes as nothing asked for; as_int gets the same -1 as
// its fallback.
std::int32_t read_int(const rt::payload& in_obj, const char* in_key) {
    return in_obj.has(in_key) ? static_cast<std::int32_t>(in_obj[in_key].as_int(-1)) : -1;
}
}  // namespace

card_work_popup::card_work_popup(config in_config) : popup(true, true, 0.5), config_(std::move(in_config)) {
    set_removed_when_hidden();
}

card_work_popup::~card_work_popup() = default;

void card_work_popup::init() {
    show_loading_circle();
    make_atlas(PATH);
}

bool card_work_popup::set_group_rect() {
    group_width_ = WIDTH;
    group_height_ = HEIGHT;
    return true;
}

void card_work_popup::init_contents() {
    init_group();
    auto bg = gpu_util::init_img(group_, atlas_, "bg", 0, 0);
    if (auto popo = gpu_util::init_img(group_, atlas_, "popo", 22, 4)) popo->set_scale(0.6);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = gpu_util::init_text(group_, 0, TITLE_Y, WIDTH, 56, 40, 0xFFF3D6, fonts.title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(logic::lang::text_of(config_.title));
    // Light on the lit frame: the frame's deepened rim keeps the title read.
    caption_rim::apply(*txt_title_, caption_rim::face_of(bg ? bg->get_texture() : nullptr));
    gpu_util::init_scale9_img(group_, atlas_ ? atlas_->get_texture("card_bg") : nullptr, LIST_X - 12, LIST_Y - 8,
                              list::AREA_WIDTH + 24, list::AREA_HEIGHT + 16, 30, 30, 66, 66);
    // The bars fall at 126 and 594, just outside the grid's span of 148 to 588.
    for (double bar_y : {LIST_Y - 22, LIST_Y + list::AREA_HEIGHT + 6}) gpu_util::init_img(group_, atlas_, "bar", 44, bar_y);
    auto wood = gpu_util::init_img(group_, atlas_, "wood_bg", 16, BOTTOM_Y);
    if (wood) {
        wood->set_width(WIDTH - 32);
        wood->set_height(HEIGHT - BOTTOM_Y - 12);
    }

    // The callbacks below are kept by children this popup owns, so they hold it weakly; a strong
    // pointer would close a cycle and keep the popup alive.
    std::weak_ptr<card_work_popup> me = self<card_work_popup>();
    overview_ = std::make_shared<overview>(atlas_, config_.count1, config_.count2, config_.caption1, config_.caption2,
                                           [me](std::uint32_t in_target) {
                                               if (auto self = me.lock()) self->on_overview(in_target);
                                           });
    overview_->set_position(OVERVIEW_X, OVERVIEW_Y);
    overview_->set_scale(OVERVIEW_SCALE);
    group_->add_child(overview_);
    overview_->init();

    btn_close_ = gpu_util::init_btn_using_texture(group_, gpu_util::common_texture("btn/btn_close3"), nullptr,
                                                  [me](rt::event&) {
                                                      if (auto self = me.lock()) self->on_close();
                                                  },
                                                  CLOSE_X, CLOSE_Y, true);
    set_back_button(btn_close_);
    btn_action_ = std::make_shared<card_compose::btn_action>(logic::lang::text_of(config_.action_label), [me] {
        auto self = me.lock();
        // A press during the closing must not start the popup's action a second time or on a popup
        // that is going away.
        if (!self || self->is_closing_) return;
        press(self->btn_action_);
        self->on_action();
    });
    btn_action_->set_position(BUTTON_X, BUTTON_Y);
    group_->add_child(btn_action_);
    btn_action_->init();

    tab_list_ = std::make_shared<card_compose::tab_list>(
        atlas_ ? atlas_->get_texture(config_.tab_texture) : nullptr,
        common_lib::image::image_manager::getInstance().get_texture_from_atlas(
            common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, "card/check"),
        config_.top_grade, 0, config_.tab_offset, config_.tab_width, TAB_HEIGHT, [me](std::uint32_t in_grade) {
            if (auto self = me.lock()) self->on_tab(in_grade);
        });
    // Tabs run from grade 0 to top_grade, so the row is top_grade offsets plus one tab wide. With
    // an offset of 100, a width of 120 and top grade 4 it measures 520 and starts at (768 - 520) /
    // 2 = 124.
    tab_list_->set_position((WIDTH - config_.tab_offset * config_.top_grade - config_.tab_width) / 2, TAB_Y);
    group_->add_child(tab_list_);
    tab_list_->init();

    // From the top: the reinforce popup's chance stands under its one line.
    txt_guide_ = gpu_util::init_text(group_, TEXT_X, GUIDE_Y, TEXT_WIDTH, 60, 22, 0xFFF3D6, fonts.string_font_gpu(),
                                     rt::h_align::center, rt::v_align::top);
    txt_guide_->set_word_wrap(true);
    caption_rim::apply(*txt_guide_, caption_rim::face_of(wood ? wood->get_texture() : nullptr));

    list_ = std::make_shared<list>(
        atlas_, config_.tag_label,
        list::rules{[me](const item& in_item) {
                        auto self = me.lock();
                        return self && self->is_enabled(in_item);
                    },
                    [me](bool in_chosen) {
                        auto self = me.lock();
                        if (!self) return;
                        // Only an added card moves the lesson on; a card taken back just redraws
                        // the step. The lesson advances first, so refresh_step runs with the new
                        // step in force.
                        if (in_chosen) self->tuto_next_step();
                        self->refresh_step();
                    },
                    [] { sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_CARD_EQUIP); }});
    list_->set_position(LIST_X, LIST_Y);
    group_->add_child(list_);
    list_->init();
    // Runs after the shared parts are made, so a popup's own additions may use the list, tabs,
    // guide and buttons.
    add_contents();
    complete_init();
}

// A payload replaces both reserved values, a missing key clearing its own to -1, while a null
// payload leaves them as they were.
bool card_work_popup::show(const rt::payload& in_obj) {
    if (!in_obj.is_null()) {
        reserved_tab_ = read_int(in_obj, "tab_index");
        reserved_card_ = read_int(in_obj, "card_index");
    }
    // Before the build the list and tabs are still null, so the opening goes no further than the
    // base class; the reserved values are already stored and wait for a later call.
    if (!is_built()) return popup::show(in_obj);
    if (!popup::show(in_obj)) return false;
    ui::popup::gpu::popup_manager::getInstance().hide(ui::popup::gpu::popup_enums::POPUP_CARD_EQUIP);
    remove_click_event();
    // hide leaves this set, so without the reset a popup shown again would ignore its buttons.
    is_closing_ = false;
    if (auto* lessons = logic::help::itutorial_manager::get()) {
        std::weak_ptr<card_work_popup> me = self<card_work_popup>();
        tuto_sub_ = lessons->listen_state_change([me](const logic::help::tutorial_state_change& in_change) {
            auto self = me.lock();
            // The subscription hears the state changes of the manager as a whole; the lesson check
            // lets through only those made while this popup's own lesson plays.
            if (self && self->lesson()) self->on_tutorial_state(in_change.state);
        });
    }
    set_info();
    on_shown();
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_VISIBLE_CARD_SHOP_OBJECT, rt::payload(false));
    return true;
}

// Chooses what the popup opens on. A reserved card that is negative or has no data falls through
// to the tab, and a tab of -1 to the search by grade.
void card_work_popup::set_info() {
    const logic::card::card_data* card =
        0 > reserved_card_ ? nullptr : logic::card::local_data::getInstance().get_data_using_index(reserved_card_);
    if (card) {
        tab_list_->select_btn_using_grade(card->grade());
        list_->select(reserved_card_);
        // A successful select has already run refresh_step through on_choice; this call also
        // covers a select refused because both targets are taken.
        refresh_step();
        return;
    }
    std::int64_t grade = reserved_tab_;
    if (-1 == grade) {
        // Stays in force when no grade holds a card. With top grade 4 and cards only in grades 0
        // and 2, the search passes 4 and 3 and stops at 2.
        grade = config_.top_grade;
        // The counter is signed so that it can drop to -1 and end the loop after grade 0; an
        // unsigned one would wrap round.
        for (std::int64_t g = config_.top_grade; g >= 0; --g)
            if (!card_manager::getInstance().get_data_vec_using_grade(static_cast<std::uint32_t>(g)).empty()) {
                grade = g;
                break;
            }
    }
    if (0 <= grade) tab_list_->select_btn_using_grade(static_cast<std::uint32_t>(grade));
    refresh_step();
}

void card_work_popup::reset_action_btn() { btn_action_->reset(); }

void card_work_popup::on_overview(std::uint32_t in_target) {
    // An empty target gives -1 here, which list::unselect refuses, so a tap on an empty slot
    // changes nothing.
    list_->unselect(1 == in_target ? list_->card_index_target1() : list_->card_index_target2());
}

void card_work_popup::on_close() {
    // A second press while the popup fades would otherwise send the refresh and call on_closed
    // twice.
    if (is_closing_) return;
    is_closing_ = true;
    close_by(btn_close_);
    card_manager::getInstance().dispatch_refresh(-1);
    on_closed();
}

bool card_work_popup::hide(bool in_use_tween) {
    // If the base class refuses to hide, the popup keeps its lesson subscription and the card
    // shop's list stays out of sight.
    if (!popup::hide(in_use_tween)) return false;
    is_closing_ = true;
    tuto_sub_.reset();
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_VISIBLE_CARD_SHOP_OBJECT, rt::payload(true));
    return true;
}

// The one gate for the lesson hooks: it is asked anew at each call, so a lesson that ends while
// the popup is open turns them off at once.
logic::help::itutorial_manager* card_work_popup::lesson() const {
    logic::help::itutorial_manager* lessons = logic::help::itutorial_manager::get();
    return lessons && lessons->is_playing(config_.lesson_type) ? lessons : nullptr;
}

void card_work_popup::tuto_set_step(std::uint32_t in_step, const rt::payload& in_rect) {
    auto* lessons = lesson();
    if (!lessons) return;
    // Without a rectangle there is nothing to point at, so the lesson ends instead of showing the
    // step.
    if (in_rect.is_null()) lessons->end();
    else lessons->show(in_step, in_rect);
}

void card_work_popup::tuto_next_step() {
    if (auto* lessons = lesson()) lessons->next_step();
}

rt::payload card_work_popup::make_rect_obj(const rt::display_object* in_object) const {
    // The null payload given here makes tuto_set_step end the lesson when it is passed on as the
    // rectangle.
    if (!in_object || !group_) return {};
    return card_shop::lesson_rect(*in_object);
}

// May run before the contents were built, hence the null tests. The subscription goes first, so no
// lesson change arrives while the parts are being taken down, and the base class comes last.
bool card_work_popup::clear() {
    tuto_sub_.reset();
    if (list_) list_->clear();
    list_ = gpu_util::clear_sprite(list_);
    if (tab_list_) tab_list_->clear();
    tab_list_ = gpu_util::clear_sprite(tab_list_);
    if (overview_) overview_->clear();
    overview_ = gpu_util::clear_sprite(overview_);
    if (btn_action_) btn_action_->clear();
    btn_action_ = gpu_util::clear_sprite(btn_action_);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    txt_title_ = gpu_util::clear_text(txt_title_);
    txt_guide_ = gpu_util::clear_text(txt_guide_);
    reserved_tab_ = -1;
    reserved_card_ = -1;
    return popup::clear();
}

}  // namespace ui::popups::card_reinforce
