#include "ui/popups/card_reinforce/card_reinforce.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/card/card_connect_manager.h"
#include "logic/card/card_enum.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/help/itutorial_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_manager.h"
#include "logic/user/user_data.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_reinforce {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::card::card_manager;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

constexpr std::uint32_t TOP_GRADE = 4;
constexpr double TITLE_Y = 18;
constexpr double CLOSE_X = 704, CLOSE_Y = 20;
constexpr double TAB_X = 8, TAB_Y = 84, TAB_OFFSET = 151, TAB_WIDTH = 135, TAB_HEIGHT = 59;
constexpr double LIST_X = 55, LIST_Y = 148;
constexpr double BOTTOM_Y = 598;
constexpr double OVERVIEW_X = 48, OVERVIEW_Y = 602, OVERVIEW_SCALE = 0.8;
constexpr double TEXT_X = 404, TEXT_WIDTH = 336;
constexpr double GUIDE_Y = 606, PROBABILITY_Y = 676;
constexpr double BUTTON_X = 482, BUTTON_Y = 714;
constexpr unsigned BTN_YES = 0;
constexpr unsigned BTN_NO = 1;

logic::help::itutorial_manager* lesson() {
    logic::help::itutorial_manager* lessons = logic::help::itutorial_manager::get();
    return lessons && lessons->is_playing(card_reinforce::TUTO_TYPE_CARD_SHOP) ? lessons : nullptr;
}

const logic::card::card_data* row_of(std::int32_t in_card) {
    return 0 > in_card ? nullptr : logic::card::local_data::getInstance().get_data_using_index(in_card);
}

std::int64_t copies(std::int32_t in_card) {
    return static_cast<std::int64_t>(logic::card::card_info_manager::getInstance().get_count(in_card));
}

std::int32_t read_int(const rt::payload& in_obj, const char* in_key) {
    return in_obj.has(in_key) ? static_cast<std::int32_t>(in_obj[in_key].as_int(-1)) : -1;
}
}  // namespace

card_reinforce::card_reinforce() : popup(true, true, 0.5) { set_removed_when_hidden(); }

card_reinforce::~card_reinforce() = default;

void card_reinforce::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<card_reinforce>(popup_enums::POPUP_CARD_REINFORCE);
}

void card_reinforce::init() {
    show_loading_circle();
    make_atlas(PATH);
}

bool card_reinforce::set_group_rect() {
    group_width_ = WIDTH;
    group_height_ = HEIGHT;
    return true;
}

void card_reinforce::init_contents() {
    init_group();
    auto bg = gpu_util::init_img(group_, atlas_, "bg", 0, 0);
    auto popo = gpu_util::init_img(group_, atlas_, "popo", 22, 4);
    if (popo) popo->set_scale(0.6);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = gpu_util::init_text(group_, 0, TITLE_Y, WIDTH, 56, 40, 0xFFF3D6, fonts.title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE));
    gpu_util::init_scale9_img(group_, atlas_ ? atlas_->get_texture("card_bg") : nullptr, LIST_X - 12, LIST_Y - 8,
                              list::AREA_WIDTH + 24, list::AREA_HEIGHT + 16, 30, 30, 66, 66);
    for (double bar_y : {LIST_Y - 22, LIST_Y + list::AREA_HEIGHT + 6}) gpu_util::init_img(group_, atlas_, "bar", 44, bar_y);
    auto wood = gpu_util::init_img(group_, atlas_, "wood_bg", 16, BOTTOM_Y);
    if (wood) {
        wood->set_width(WIDTH - 32);
        wood->set_height(HEIGHT - BOTTOM_Y - 12);
    }
    (void)bg;

    std::weak_ptr<card_reinforce> me = self<card_reinforce>();
    overview_ = std::make_shared<overview>(atlas_, -1, 1, logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE_SRC),
                                           logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE_DST),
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
    btn_action_ = std::make_shared<card_compose::btn_action>(logic::lang::text_of(lang_enum::TXT_DO_CARD_REINFORCE), [me] {
        if (auto self = me.lock()) self->on_click_reinforce();
    });
    btn_action_->set_position(BUTTON_X, BUTTON_Y);
    group_->add_child(btn_action_);
    btn_action_->init();

    tab_list_ = std::make_shared<card_compose::tab_list>(
        atlas_ ? atlas_->get_texture("tab_s") : nullptr,
        common_lib::image::image_manager::getInstance().get_texture_from_atlas(
            common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, "card/check"),
        TOP_GRADE, 0, TAB_OFFSET, TAB_WIDTH, TAB_HEIGHT, [me](std::uint32_t in_grade) {
            if (auto self = me.lock()) self->on_tab(in_grade);
        });
    tab_list_->set_position(TAB_X, TAB_Y);
    group_->add_child(tab_list_);
    tab_list_->init();

    txt_guide_ = gpu_util::init_text(group_, TEXT_X, GUIDE_Y, TEXT_WIDTH, 66, 22, 0xFFF3D6, fonts.string_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    txt_guide_->set_word_wrap(true);
    txt_guide_->set_text(logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE_DESC1));
    txt_probability_ = gpu_util::init_text(group_, TEXT_X, PROBABILITY_Y, TEXT_WIDTH, 32, 26,
                                           reinforce_target::TXT_COLOR_SRC, fonts.title_font_gpu(), rt::h_align::center,
                                           rt::v_align::center);

    list_ = std::make_shared<list>(
        atlas_, &reinforce_target::reinforce_label,
        list::rules{[me](const item& in_item) {
                        auto self = me.lock();
                        return self && self->is_enabled(in_item);
                    },
                    [me] {
                        if (auto self = me.lock()) self->on_choice();
                    },
                    [] { sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_CARD_EQUIP); }});
    list_->set_position(LIST_X, LIST_Y);
    group_->add_child(list_);
    list_->init();
    complete_init();
}

bool card_reinforce::show(const rt::payload& in_obj) {
    if (!in_obj.is_null()) {
        reserved_tab_ = read_int(in_obj, "tab_index");
        reserved_card_ = read_int(in_obj, "card_index");
    }
    if (!is_built()) return popup::show(in_obj);
    if (!popup::show(in_obj)) return false;
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    popups.hide(popup_enums::POPUP_CARD_EQUIP);
    remove_click_event();
    is_closing_ = false;
    if (auto* lessons = logic::help::itutorial_manager::get()) {
        std::weak_ptr<card_reinforce> me = self<card_reinforce>();
        tuto_sub_ = lessons->listen_state_change([me](const logic::help::tutorial_state_change& in_change) {
            if (auto self = me.lock()) self->on_tutorial_state(in_change.state);
        });
    }
    set_info();
    if (auto* lessons = lesson(); lessons && STEP_GUIDE_REINFORCE_BTN == lessons->current_step()) lessons->next_step();
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_VISIBLE_CARD_SHOP_OBJECT, rt::payload(false));
    return true;
}

void card_reinforce::set_info() {
    if (const logic::card::card_data* card = row_of(reserved_card_)) {
        tab_list_->select_btn_using_grade(card->grade());
        list_->select(reserved_card_);
        return;
    }
    std::int64_t grade = reserved_tab_;
    if (-1 == grade) {
        grade = TOP_GRADE;
        for (std::int64_t g = TOP_GRADE; g >= 0; --g)
            if (!card_manager::getInstance().get_data_vec_using_grade(static_cast<std::uint32_t>(g)).empty()) {
                grade = g;
                break;
            }
    }
    if (0 <= grade) tab_list_->select_btn_using_grade(static_cast<std::uint32_t>(grade));
    refresh_step();
}

void card_reinforce::on_tab(std::uint32_t in_grade) {
    list_->make(in_grade);
    card_manager::getInstance().set_prev_reinforce_tab(static_cast<std::int32_t>(in_grade));
}

// The first matching row wins: a chosen card, an equipped material, a
// card with five copies (it cannot be raised further).
bool card_reinforce::is_enabled(const item& in_item) const {
    const std::int32_t card = in_item.card_index();
    if (-1 != list_->get_target_index(card)) return true;
    if (STEP_SELECT_DST == step_ && card_manager::getInstance().already_equip(card)) return false;
    if (STEP_SELECT_SRC == step_ && 4 < copies(card)) return false;
    return true;
}

void card_reinforce::on_choice() {
    tuto_next_step();
    refresh_step();
}

void card_reinforce::refresh_step() {
    const std::int32_t first = list_->card_index_target1();
    const std::int32_t second = list_->card_index_target2();
    txt_probability_->set_text("");
    reset_action_btn();
    if (-1 == first) {
        step_ = STEP_SELECT_SRC;
        txt_guide_->set_text(logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE_DESC2));
        overview_->set_src(-1);
        overview_->set_dst(second);
        list_->refresh_enable();
        return;
    }
    if (-1 == second) {
        step_ = STEP_SELECT_DST;
        txt_guide_->set_text(logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE_DESC3));
        overview_->set_src(first);
        overview_->set_dst(-1);
        list_->refresh_enable();
        return;
    }
    step_ = STEP_CLICK_BTN;
    txt_guide_->set_text(logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE_DESC4));
    overview_->set_src(first);
    overview_->set_dst(second);
    const logic::card::card_data* card = row_of(first);
    const logic::card::card_data* material = row_of(second);
    if (!card || !material || 1 > copies(first) || 1 > copies(second)) return;
    const std::optional<std::int32_t> cost = card_manager::getInstance().reinforce_cost(first);
    if (!cost) return;
    const std::int32_t chance = card_manager::calc_card_reinforce_probability(card->grade(), material->grade());
    txt_probability_->set_text(
        logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE_RATIO), {std::to_string(chance)}));
    btn_action_->refresh(*cost);
    btn_action_->set_enabled(true);
}

void card_reinforce::reset_action_btn() { btn_action_->reset(); }

void card_reinforce::on_overview(std::uint32_t in_target) {
    list_->unselect(1 == in_target ? list_->card_index_target1() : list_->card_index_target2());
}

void card_reinforce::on_click_reinforce() {
    if (is_closing_) return;
    press(btn_action_);
    check_reinforce();
}

void card_reinforce::check_reinforce() {
    const logic::card::card_data* card = row_of(list_->card_index_target1());
    const logic::card::card_data* material = row_of(list_->card_index_target2());
    if (!card || !material) return;
    if (lesson()) {
        send_reinforce(true);
        tuto_next_step();
        return;
    }
    if (logic::user::user_data::getInstance().gold() < static_cast<double>(btn_action_->cost())) {
        logic::shop::shop_manager::getInstance().show_gold_shortage_popup();
        return;
    }
    if (card->grade() < material->grade()) {
        std::weak_ptr<card_reinforce> me = self<card_reinforce>();
        using ui::popups::common::common_popup_btn_data;
        ui::popup::gpu::popup_manager::getInstance().show_common_popup(
            logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE_CONFIRM2),
            {std::make_shared<common_popup_btn_data>(BTN_YES,
                                                     [me] {
                                                         if (auto self = me.lock()) self->confirm_reinforce();
                                                     }),
             std::make_shared<common_popup_btn_data>(BTN_NO, nullptr)});
        return;
    }
    confirm_reinforce();
}

// The price asked is the one the button shows, and the one the rule charges.
void card_reinforce::confirm_reinforce() {
    const logic::card::card_data* card = row_of(list_->card_index_target1());
    if (!card) return;
    std::weak_ptr<card_reinforce> me = self<card_reinforce>();
    const std::string text = logic::lang::lang_format::fill(
        logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE_CONFIRM1),
        {logic::game::UserCurrency::thousandsSeperate(static_cast<double>(btn_action_->cost())), card->name(),
         std::to_string(copies(list_->card_index_target1()) + 1)});
    ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
        logic::lang::text_of(lang_enum::TXT_CONFIRM), text, [me] {
            if (auto self = me.lock()) self->send_reinforce(false);
        });
}

void card_reinforce::send_reinforce(bool in_is_tutorial) {
    logic::card::card_connect_manager::getInstance().reinforce(list_->card_index_target1(), list_->card_index_target2(),
                                                               in_is_tutorial);
}

void card_reinforce::on_close() {
    if (is_closing_) return;
    is_closing_ = true;
    close_by(btn_close_);
    card_manager::getInstance().dispatch_refresh(-1);
}

bool card_reinforce::hide(bool in_use_tween) {
    if (!popup::hide(in_use_tween)) return false;
    is_closing_ = true;
    tuto_sub_.reset();
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_VISIBLE_CARD_SHOP_OBJECT, rt::payload(true));
    return true;
}

void card_reinforce::on_tutorial_state(std::uint32_t in_state) {
    if (!lesson()) return;
    if (STATE_SELECT_SRC == in_state) tuto_set_step(TUTO_STEP_SELECT_SRC, list_->make_rect_obj(0));
    if (STATE_SELECT_DEST == in_state) tuto_set_step(TUTO_STEP_SELECT_DEST, list_->make_rect_obj(1));
    if (STATE_DO_ACTION == in_state) tuto_set_step(TUTO_STEP_DO_ACTION, make_rect_obj(btn_action_.get()));
}

void card_reinforce::tuto_set_step(std::uint32_t in_step, const rt::payload& in_rect) {
    auto* lessons = lesson();
    if (!lessons) return;
    if (in_rect.is_null()) lessons->end();
    else lessons->show(in_step, in_rect);
}

void card_reinforce::tuto_next_step() {
    if (auto* lessons = lesson()) lessons->next_step();
}

rt::payload card_reinforce::make_rect_obj(const rt::display_object* in_object) const {
    if (!in_object || !group_) return {};
    double x = 0;
    double y = 0;
    for (const rt::display_object* at = in_object; at; at = at->parent()) {
        x += at->x();
        y += at->y();
        if (at == group_.get()) break;
    }
    return rt::payload_record{{"x", x}, {"y", y}, {"width", in_object->width()}, {"height", in_object->height()}};
}

bool card_reinforce::clear() {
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
    txt_probability_ = gpu_util::clear_text(txt_probability_);
    reserved_tab_ = -1;
    reserved_card_ = -1;
    step_ = STEP_SELECT_SRC;
    return popup::clear();
}

}  // namespace ui::popups::card_reinforce
