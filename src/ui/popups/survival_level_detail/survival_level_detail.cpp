/*
 * Builds the level detail's parts once and refills them from the level's data row at each
 * successful show. init requests the atlas, init_contents builds from it and ends with
 * complete_init, and show stores the level, runs the base show and calls set_info. Buying and
 * closing share did_click_: while it is set, the buy button, the close button and taps outside do
 * nothing, and a failed purchase event releases it.
 */
#include "ui/popups/survival_level_detail/survival_level_detail.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_manager.h"
#include "logic/survival/connect_manager.h"
#include "logic/survival/local_data.h"
#include "logic/survival/survival_manager.h"
#include "logic/user/user_data.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_level_detail {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using logic::survival::connect_manager;
using logic::survival::survival_manager;

constexpr double DEFAULT_WIDTH = 540;
constexpr double LEVEL_Y = 22, NAME_Y = 54, TITLE_HEIGHT = 32, TITLE_SIZE = 26;
constexpr double PICTURE_Y = 92;
// The effect lines grow upward from this line.
constexpr double EFFECT_BOTTOM_Y = 640, EFFECT_HEIGHT = 30, EFFECT_SIZE = 24;
constexpr double PANEL_Y = 676;
constexpr double ENTER_Y = 872;
constexpr double CLOSE_MARGIN = 14;
constexpr std::uint32_t TITLE_COLOR = 0xFFF4D6, TEXT_COLOR = 0xFFFFFF, DESC_COLOR = 0x00FFD8;
}  // namespace

survival_level_detail::survival_level_detail() : popup(true, true, 0.7) {}

survival_level_detail::~survival_level_detail() = default;

void survival_level_detail::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void survival_level_detail::init_contents() {
    init_group();
    img_bg_ = gpu_util::init_img(group_, atlas_, "bg");
    // The rest of the layout is centred on this width. With the default 540 the picture starts at
    // x 39 and the condition panel at 41.
    const double width = img_bg_ ? img_bg_->width() : DEFAULT_WIDTH;
    const auto& fonts = common_lib::font::font_finder::getInstance();
    picture_layer_ = std::make_shared<rt::container>();
    picture_layer_->set_position((width - PICTURE_WIDTH) / 2, PICTURE_Y);
    picture_layer_->set_touchable(false);
    group_->add_child(picture_layer_);
    txt_level_ = gpu_util::init_text(group_, 0, LEVEL_Y, width, TITLE_HEIGHT, TITLE_SIZE, TITLE_COLOR,
                                     fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_name_ = gpu_util::init_text(group_, 0, NAME_Y, width, TITLE_HEIGHT, TITLE_SIZE, TITLE_COLOR,
                                    fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    const double panel_x = (width - condition_list::WIDTH) / 2;
    // Takes the same rectangle as the condition panel; set_info shows one of the two.
    txt_lv1_desc_ = gpu_util::init_text(group_, panel_x, PANEL_Y, condition_list::WIDTH, condition_list::HEIGHT, 26,
                                        DESC_COLOR, fonts.string_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_lv1_desc_->set_text(logic::lang::text_of(lang_enum::TXT_SURVIVAL_LV1_DESC));
    // Field 0 is the lowest line: the fields sit at y 640, 610, 580 and 550, so the first effect
    // is at the bottom.
    for (std::size_t i = 0; i < EFFECT_FIELDS; ++i)
        txt_effects_[i] = gpu_util::init_text(group_, 0, EFFECT_BOTTOM_Y - EFFECT_PITCH * static_cast<double>(i), width,
                                              EFFECT_HEIGHT, EFFECT_SIZE, TEXT_COLOR, fonts.string_font_gpu(),
                                              rt::h_align::center, rt::v_align::center);
    condition_list_ = std::make_shared<condition_list>();
    condition_list_->set_position(panel_x, PANEL_Y);
    group_->add_child(condition_list_);
    condition_list_->init(atlas_);
    // The handlers hold the popup weakly. The popup owns the buttons, so a strong pointer in their
    // callbacks would make a cycle that keeps it alive.
    std::weak_ptr<survival_level_detail> me = self<survival_level_detail>();
    btn_close_ = gpu_util::init_btn_using_texture(
        group_, gpu_util::common_texture("btn/btn_close"), nullptr,
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_close();
        },
        0, 0, true);
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() - CLOSE_MARGIN, CLOSE_MARGIN);
    set_back_button(btn_close_);
    btn_enter_ = std::make_shared<btn_enter>();
    group_->add_child(btn_enter_);
    btn_enter_->init([me] {
        if (auto self = me.lock()) self->on_enter();
    });
    // Centring has to wait for btn_enter_->init, which creates the button whose width is used.
    if (btn_enter_->button())
        btn_enter_->set_position((width - btn_enter_->button()->width()) / 2, ENTER_Y);
    complete_init();
}

bool survival_level_detail::show(const rt::payload& in_obj) {
    // Stored before the base show, so it is kept even when that returns false. A null payload
    // leaves the earlier level in place.
    if (!in_obj.is_null()) level_ = static_cast<std::uint32_t>(in_obj.as_int(0));
    if (!popup::show(in_obj)) return false;
    if (!set_info()) {
        hide(false);
        return false;
    }
    std::weak_ptr<survival_level_detail> me = self<survival_level_detail>();
    // Subscribes only once the level has been filled in. The handler frees the buttons after a
    // failed purchase, and the subscription is dropped again in hide and clear.
    fail_sub_ = connect_manager::getInstance().on<connect_manager::fail_buy_level_event>([me](const auto&) {
        if (auto self = me.lock()) self->did_click_ = false;
    });
    return true;
}

bool survival_level_detail::set_info() {
    const logic::survival::survival_data* row = logic::survival::local_data::getInstance().get_data_using_level(level_);
    if (!row) return false;
    txt_level_->set_text(logic::lang::text_of(lang_enum::TXT_LEVEL) + " " + std::to_string(level_));
    txt_name_->set_text(row->name());
    // Blanked first, because the new level may have fewer effects than the last one shown and its
    // unused fields would keep old lines. Effects beyond the fourth are not shown.
    for (const auto& field : txt_effects_) field->set_text("");
    const auto lines = survival_manager::make_effect_str_vec(row);
    for (std::size_t i = 0; i < lines.size() && i < EFFECT_FIELDS; ++i) txt_effects_[i]->set_text(lines[i]);
    const bool is_first = 1 == level_;
    condition_list_->set_visible(!is_first);
    // For level 1 the rows are not refilled, only hidden, so they may still hold another level's
    // needs.
    if (!is_first) condition_list_->set_info(*row);
    txt_lv1_desc_->set_visible(is_first);
    const auto& levels = survival_manager::getInstance();
    // Levels above enable_level() count as locked: with 3 enabled, level 4 shows the buy button
    // and level 3 does not. The price is worked out only for a locked level.
    const bool locked = level_ > levels.enable_level();
    btn_enter_->set_visible(locked);
    if (locked) btn_enter_->set_cost(levels.calc_buy_level_cost(level_));
    picture_.load(picture_layer_, survival_manager::get_filename(level_));
    return true;
}

// Checks the balance before the latch is set, so a player short of rubies can press again later.
// The comparison is strict: 500 rubies are enough for a cost of 500.
void survival_level_detail::on_enter() {
    if (did_click_) return;
    press(btn_enter_->button());
    if (logic::user::user_data::getInstance().ruby() < btn_enter_->cost()) {
        logic::shop::shop_manager::getInstance().show_ruby_shortage_popup();
        return;
    }
    // Set before the request goes out, so that a failure reported during the call can still
    // release it. Set afterwards, it would overwrite that release.
    did_click_ = true;
    // Refused at once (another purchase runs): the buttons come back.
    if (!connect_manager::getInstance().send_buy_level_req(level_) && !connect_manager::getInstance().is_buying())
        did_click_ = false;
}

void survival_level_detail::on_close() {
    if (did_click_) return;
    did_click_ = true;
    hide();
    press(btn_close_);
}

// An outside tap obeys the same latch as the buttons, so it can't close the popup while a purchase
// is pending.
void survival_level_detail::touch_outside() {
    if (!did_click_) popup::touch_outside();
}

bool survival_level_detail::hide(bool in_use_tween) {
    // When the base refuses to hide, the popup keeps its subscription and can still hear of a
    // failed purchase.
    if (!popup::hide(in_use_tween)) return false;
    fail_sub_.reset();
    return true;
}

bool survival_level_detail::clear() {
    fail_sub_.reset();
    // The picture is cleared before the layer it was loaded into.
    picture_.clear();
    picture_layer_ = gpu_util::clear_sprite(picture_layer_);
    txt_level_ = gpu_util::clear_text(txt_level_);
    txt_name_ = gpu_util::clear_text(txt_name_);
    txt_lv1_desc_ = gpu_util::clear_text(txt_lv1_desc_);
    for (auto& field : txt_effects_) field = gpu_util::clear_text(field);
    // The null checks here and for the buy button cover a clear before init_contents has built the
    // parts.
    if (condition_list_) condition_list_->clear();
    condition_list_ = gpu_util::clear_sprite(condition_list_);
    if (btn_enter_) btn_enter_->clear();
    btn_enter_ = gpu_util::clear_sprite(btn_enter_);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    level_ = 0;
    return popup::clear();
}

}  // namespace ui::popups::survival_level_detail
