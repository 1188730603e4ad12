/*
 * Runs the popup where a player opens a random box for a buff, with free picks spent before paid
 * ones. A click sends a request through the connect manager, the answer returns as an event of the
 * box manager, and that starts the box's animation, whose end reveals the buff. The mode decides
 * which buttons and text are visible at each stage. A single click flag blocks further requests
 * and closing until the answer is in. The callbacks hold the popup weakly, so one that fires late
 * does nothing.
 */
#include "ui/popups/random_box_pick/random_box_pick.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/random_box/connect_manager.h"
#include "logic/random_box/local_data.h"
#include "logic/random_box/random_box_enum.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/shop/shop_manager.h"
#include "logic/user/user_data.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/popups/survival_common/survival_common.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/util.h"

namespace ui::popups::random_box_pick {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using logic::random_box::random_box_manager;
using logic::shop::shop_enum;

constexpr double DEFAULT_WIDTH = 560;
constexpr double NAME_Y = 24, TITLE_SIZE = 30;
constexpr double DEVU_X = -16, DEVU_Y = 70;
// The clip's origin is the box's foot.
constexpr double BOX_Y = 340, BOX_SCALE = 1.7;
constexpr double DESC_Y = 360, DESC_HEIGHT = 70, DESC_SIZE = 28, DESC_MARGIN = 40;
constexpr double BTM_Y = 450, ADVICE_SIZE = 22;
constexpr double BUTTON_Y = 584, BUTTON_GAP = 24;
constexpr double CLOSE_MARGIN = 14;
constexpr double LABEL_HEIGHT = 44;
constexpr std::uint32_t TITLE_COLOR = 0xFFFFFF, DESC_COLOR = 0xFFF1B8, ADVICE_COLOR = 0x5A3418;

random_box_manager& boxes() { return random_box_manager::getInstance(); }
logic::random_box::connect_manager& link() { return logic::random_box::connect_manager::getInstance(); }
// Null means the index has no table row; the popup reads that as no buff held, or as an answer it
// cannot show.
const logic::random_box::random_box_data* row_of(std::int32_t in_index) {
    return logic::random_box::local_data::getInstance().get_data(in_index);
}
std::string buff_text(const logic::random_box::random_box_data& in_row) {
    return logic::random_box::random_box_enum::get_type_str(in_row.type(), in_row.value());
}
// These four wrappers give the requests one plain function type, which is what send takes.
bool free_pick() { return link().free_pick_req(); }
bool free_pick_again() { return link().free_pick_again_req(); }
bool pick() { return link().pick_req(); }
bool pick_again() { return link().pick_again_req(); }
}  // namespace

random_box_pick::random_box_pick() : popup(true, true, 1) { set_removed_when_hidden(); }

random_box_pick::~random_box_pick() = default;

void random_box_pick::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

// Builds the whole layout from the background's width, with fixed sizes standing in for pictures
// that are not there. The order matters: set_mode and the box calls near the end use the texts,
// buttons and clip unchecked, so those must exist by then.
void random_box_pick::init_contents() {
    init_group();
    img_bg_ = gpu_util::init_img(group_, atlas_, "bg");
    const double width = img_bg_ ? img_bg_->width() : DEFAULT_WIDTH;
    const auto& fonts = common_lib::font::font_finder::getInstance();
    img_name_ = gpu_util::init_img(group_, atlas_, "name");
    const double name_height = img_name_ ? img_name_->height() : 56;
    if (img_name_) img_name_->set_position((width - img_name_->width()) / 2, NAME_Y);
    txt_title_ = gpu_util::init_text(group_, 0, NAME_Y, width, name_height, TITLE_SIZE, TITLE_COLOR,
                                     fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(logic::lang::text_of(lang_enum::TXT_RANDOM_BOX));
    ui::util::gpu::caption_rim::apply(*txt_title_, ui::util::gpu::caption_rim::face_of(img_name_ ? img_name_->get_texture() : nullptr));
    img_devu_ = gpu_util::init_img(group_, atlas_, "devu", DEVU_X, DEVU_Y);
    // The popup owns the objects that keep these callbacks. A strong pointer in them would form a
    // ring and the popup would never be freed.
    std::weak_ptr<random_box_pick> me = self<random_box_pick>();
    box_deco_ = std::make_shared<box_deco>([me] {
        if (auto self = me.lock()) self->set_after_ani();
    });
    group_->add_child(box_deco_);
    box_deco_->init();
    box_deco_->set_rect_info(width / 2, BOX_Y, BOX_SCALE, BOX_SCALE);
    // Kept as members because set_after_ani puts the text back here before each reveal.
    desc_x_ = DESC_MARGIN;
    desc_y_ = DESC_Y;
    txt_desc_ = gpu_util::init_text(group_, desc_x_, desc_y_, width - 2 * DESC_MARGIN, DESC_HEIGHT, DESC_SIZE, DESC_COLOR,
                                    fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    img_btm_ = gpu_util::init_img(group_, atlas_, "btm_layer");
    if (img_btm_) img_btm_->set_position((width - img_btm_->width()) / 2, BTM_Y);
    const double btm_height = img_btm_ ? img_btm_->height() : 100;
    txt_advice_ = gpu_util::init_text(group_, DESC_MARGIN, BTM_Y, width - 2 * DESC_MARGIN, btm_height, ADVICE_SIZE,
                                      ADVICE_COLOR, fonts.string_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_advice_->set_text(logic::lang::text_of(lang_enum::TXT_RANDOM_BOX_ADVICE));

    // Turns a member function into a click callback that does nothing once the popup is gone.
    auto call = [me](void (random_box_pick::*in_fn)()) {
        return [me, in_fn] {
            if (auto self = me.lock()) (self.get()->*in_fn)();
        };
    };
    btn_pick_ = std::make_shared<btn_pick>();
    group_->add_child(btn_pick_);
    btn_pick_->init(atlas_, call(&random_box_pick::on_pick));
    btn_pick_->set_position((width - btn_pick_->width()) / 2, BUTTON_Y);
    btn_pick_again_ = std::make_shared<btn_pick_again>();
    group_->add_child(btn_pick_again_);
    btn_pick_again_->init(atlas_, call(&random_box_pick::on_pick_again));
    auto confirm_texture = atlas_ ? atlas_->get_texture("btn_confirm") : nullptr;
    const double confirm_width = confirm_texture ? confirm_texture->width() : 200;
    const double confirm_height = confirm_texture ? confirm_texture->height() : 90;
    // Centres the re-pick and confirm buttons as a pair. With a width of 560, a re-pick button of
    // 240 and a confirm button of 200, the pair starts at (560 - 240 - 24 - 200) / 2 = 48; confirm
    // then starts at 312 and ends at 512, leaving 48 on the right too.
    const double pair_x = (width - btn_pick_again_->width() - BUTTON_GAP - confirm_width) / 2;
    btn_pick_again_->set_position(pair_x, BUTTON_Y);
    // The callback looks the button up at click time, because the member is not yet assigned when
    // the callback is made. The label is centred in the button's height: (90 - 44) / 2 = 23 from
    // the top.
    btn_confirm_ = gpu_util::init_text_btn(
        group_, confirm_texture,
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_close(self->btn_confirm_);
        },
        logic::lang::text_of(lang_enum::TXT_CONFIRM2), pair_x + btn_pick_again_->width() + BUTTON_GAP, BUTTON_Y, 0,
        (confirm_height - LABEL_HEIGHT) / 2, confirm_width, LABEL_HEIGHT, 30, TITLE_COLOR);
    btn_close_ = gpu_util::init_btn_using_texture(
        group_, gpu_util::common_texture("btn/btn_close"), nullptr,
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_close(self->btn_close_);
        },
        0, 0, true);
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() - CLOSE_MARGIN, CLOSE_MARGIN);
    set_back_button(btn_close_);
    // A starting state for the time before show reads the real pick.
    set_mode(mode::pick);
    box_deco_->set_idle();

    // Shown once the free counts are known; offline, or known before, at once.
    counts_sub_ = boxes().on<random_box_manager::get_free_count_received_event>([me](const auto&) {
        auto self = me.lock();
        if (!self || !self->counts_sub_.active()) return;
        self->counts_sub_.reset();
        self->complete_init();
    });
    // False means there is no answer to wait for, so the subscription is dropped and the popup
    // completes now.
    if (!link().get_free_count_req()) {
        counts_sub_.reset();
        complete_init();
    }
}

// Listening starts only once the base has agreed to show. A player who already holds a buff goes
// straight to the open box and the re-pick buttons. The contents must be built by now, as
// set_mode_from_pick uses them unchecked.
bool random_box_pick::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    remove_click_event();
    listen();
    set_mode_from_pick();
    return true;
}

// The two free events share one handler, told apart by a flag that is true for a re-pick. Bought
// picks have a single event whose own flag runs the other way: true for a first pick.
void random_box_pick::listen() {
    std::weak_ptr<random_box_pick> me = self<random_box_pick>();
    free_pick_sub_ = boxes().on<random_box_manager::free_pick_received_event>([me](const auto& in_event) {
        if (auto self = me.lock()) self->on_free_pick(in_event.index, false);
    });
    free_pick_again_sub_ = boxes().on<random_box_manager::free_pick_again_received_event>([me](const auto& in_event) {
        if (auto self = me.lock()) self->on_free_pick(in_event.index, true);
    });
    pick_sub_ = boxes().on<random_box_manager::pick_received_event>([me](const auto& in_event) {
        if (auto self = me.lock()) self->on_bought_pick(in_event.pick_index, in_event.is_pick);
    });
}

// Called from both onHide and clear, so that answers stop reaching the popup whichever of the two
// comes first.
void random_box_pick::stop_listening() {
    counts_sub_.reset();
    free_pick_sub_.reset();
    free_pick_again_sub_.reset();
    pick_sub_.reset();
}

// Shows what belongs to the mode and hides the rest. While animating, the pick, re-pick and
// confirm buttons are all hidden, so none of them can start something over the running clip. For
// re_pick the description is left as it was: the caller writes the buff text afterwards.
void random_box_pick::set_mode(mode in_mode) {
    mode_ = in_mode;
    if (mode::pick == in_mode) {
        txt_desc_->set_text(NO_PICK_TEXT);
        btn_pick_->show();
    } else {
        btn_pick_->hide();
    }
    if (mode::re_pick == in_mode)
        btn_pick_again_->show();
    else
        btn_pick_again_->hide();
    if (btn_confirm_) btn_confirm_->set_visible(mode::re_pick == in_mode);
    if (mode::animating == in_mode) txt_desc_->set_text("");
}

// Rebuilds the view from the pick the manager holds, without an animation. An index without a
// table row counts as no pick and gives the closed box.
void random_box_pick::set_mode_from_pick() {
    const auto* row = row_of(boxes().pick_index());
    if (!row) {
        set_mode(mode::pick);
        box_deco_->set_idle();
        return;
    }
    set_mode(mode::re_pick);
    txt_desc_->set_text(buff_text(*row));
    box_deco_->set_opened();
}

// The flag goes up before the request: raised afterwards, it would undo the release made by an
// answer that arrived during the call, and the buttons would stay blocked. A request that returns
// false brings no answer, so the flag is lowered here.
void random_box_pick::send(bool (*in_request)()) {
    did_click_ = true;
    if (!in_request()) did_click_ = false;
}

void random_box_pick::on_pick() {
    if (did_click_) return;
    press(btn_pick_->button());
    // The balance is not looked at while a free pick is left, so a player without gold or rubies
    // can still use it.
    if (0 < boxes().remain_free_pick_count()) {
        send(&free_pick);
        return;
    }
    if (!check_purchase(shop_enum::TYPE_RANDOM_BOX_PICK)) return;
    send(&pick);
}

// Only asks for confirmation, since a re-pick replaces the buff the player holds. The click flag
// stays down while the question is open, and the request is made in pick_again_confirmed.
void random_box_pick::on_pick_again() {
    if (did_click_) return;
    press(btn_pick_again_->button());
    std::weak_ptr<random_box_pick> me = self<random_box_pick>();
    using survival_common::survival_common;
    ui::popup::gpu::popup_manager::getInstance().show(
        ui::popup::gpu::popup_enums::POPUP_SURVIVAL_COMMON_CONFIRM,
        rt::payload(rt::payload_record{
            {survival_common::KEY_STR, logic::lang::text_of(lang_enum::TXT_RANDOM_BOX_PICK_AGAIN_CONFIRM)},
            {survival_common::KEY_CALLBACK, rt::payload(rt::payload_callable([me](const rt::payload&) {
                 if (auto self = me.lock()) self->pick_again_confirmed();
                 return rt::payload();
             }))}}));
}

void random_box_pick::pick_again_confirmed() {
    // Tested again because the popup may have moved on while the question was open: a confirmation
    // that arrives during a request or an animation is ignored.
    if (did_click_ || mode::re_pick != mode_) return;
    if (0 < boxes().remain_free_pick_again_count()) {
        send(&free_pick_again);
        return;
    }
    if (!check_purchase(shop_enum::TYPE_RANDOM_BOX_PICK_AGAIN)) return;
    send(&pick_again);
}

// Compares the balance with the price and deducts nothing. An exact balance is enough: 100 gold
// buys a price of 100, while 99 opens the shortage popup. Goods without a cost return false with
// no message, and a currency other than ruby or gold shows the general error.
bool random_box_pick::check_purchase(logic::shop::goods_id in_goods) {
    const auto& shop = logic::shop::shop_manager::getInstance();
    const auto cost = shop.calc_product_cost_info(in_goods);
    if (!cost) return false;
    const auto& user = logic::user::user_data::getInstance();
    switch (cost->pay_type()) {
        case shop_enum::PAY_TYPE_RUBY:
            if (user.ruby() >= cost->price()) return true;
            shop.show_ruby_shortage_popup();
            return false;
        case shop_enum::PAY_TYPE_GOLD:
            if (user.gold() >= cost->price()) return true;
            shop.show_gold_shortage_popup();
            return false;
        default:
            show_error(lang_enum::TXT_ERROR);
            return false;
    }
}

// One confirm button without a callback, so the message asks for no decision.
void random_box_pick::show_error(std::int32_t in_text) {
    using common::common_popup;
    ui::popup::gpu::popup_manager::getInstance().show_common_popup(
        logic::lang::text_of(in_text), {std::make_shared<common::common_popup_btn_data>(common_popup::BTN_CONFIRM, nullptr)});
}

// The click flag is released first, so that each way out, errors included, leaves the buttons
// usable.
void random_box_pick::on_free_pick(std::int32_t in_index, bool in_is_again) {
    did_click_ = false;
    if (logic::random_box::random_box_enum::NO_BOX == in_index) {
        show_error(lang_enum::TXT_RANDOM_BOX_FREE_OVER);
        // None was left: the rules cleared the pick, so the popup shows
        // what the player holds now and the price the next pick costs.
        if (in_is_again)
            set_mode_from_pick();
        else
            btn_pick_->refresh();
        return;
    }
    // Tested before the mode changes: without a row there would be no buff text to reveal, and the
    // current view stays as it is.
    if (!row_of(in_index)) {
        show_error(lang_enum::TXT_ERROR);
        return;
    }
    // The mode must change before the clip is started. A box without a clip reports its opening
    // inside the play call, and set_after_ani then sets re_pick; setting animating after that
    // would leave the popup with no pick buttons.
    set_mode(mode::animating);
    if (in_is_again) {
        btn_pick_again_->refresh();
        box_deco_->play_open_again_ani();
    } else {
        box_deco_->play_open_ani();
    }
}

void random_box_pick::on_bought_pick(std::int32_t in_index, bool in_is_pick) {
    did_click_ = false;
    // A refused purchase: its error popup has told the player already.
    if (logic::random_box::random_box_enum::NO_BOX == in_index) return;
    if (!row_of(in_index)) {
        show_error(lang_enum::TXT_ERROR);
        return;
    }
    // Set before playing for the same reason as in on_free_pick: the opening may be reported at
    // once.
    set_mode(mode::animating);
    if (in_is_pick)
        box_deco_->play_open_ani();
    else
        box_deco_->play_open_again_ani();
}

// Ends the animating mode when the box reports its opening. The text is null after clear, so a
// late report stops there. The mode is set before the row is looked up, which brings the buttons
// back even when there is no buff to show; false tells that nothing was revealed.
bool random_box_pick::set_after_ani() {
    if (!txt_desc_) return false;
    set_mode(mode::re_pick);
    const auto* row = row_of(boxes().pick_index());
    if (!row) return false;
    txt_desc_->set_text(buff_text(*row));
    // Back to its layout place first, so a reveal that was cut short cannot shift the next one.
    txt_desc_->set_position(desc_x_, desc_y_);
    reveal_.start(txt_desc_, 0, 0, 1, 1, REVEAL_DURATION, rt::transition::ease_out_back);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_LEVEL_UP);
    return true;
}

// Ignored while a request is waiting for its answer. The flag is then raised and not lowered here,
// so further clicks during the hiding do nothing.
void random_box_pick::on_close(const std::shared_ptr<rt::display_object>& in_button) {
    if (did_click_) return;
    did_click_ = true;
    hide();
    press(in_button);
}

void random_box_pick::onHide() {
    stop_listening();
    popup::onHide();
}

// The reveal is stopped before the text it moves is released. Both pick buttons clear their own
// parts before they are dropped themselves, and the base clears last, once the popup's own members
// are let go.
bool random_box_pick::clear() {
    stop_listening();
    reveal_.stop();
    img_devu_ = gpu_util::clear_img(img_devu_, false);
    img_name_ = gpu_util::clear_img(img_name_, false);
    img_btm_ = gpu_util::clear_img(img_btm_, false);
    txt_title_ = gpu_util::clear_text(txt_title_);
    txt_desc_ = gpu_util::clear_text(txt_desc_);
    txt_advice_ = gpu_util::clear_text(txt_advice_);
    ui::util::skeleton::util::clear_deco(box_deco_);
    box_deco_.reset();
    if (btn_pick_) btn_pick_->clear();
    btn_pick_ = gpu_util::clear_sprite(btn_pick_);
    if (btn_pick_again_) btn_pick_again_->clear();
    btn_pick_again_ = gpu_util::clear_sprite(btn_pick_again_);
    btn_confirm_ = gpu_util::clear_text_btn(btn_confirm_);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    return popup::clear();
}

}  // namespace ui::popups::random_box_pick
