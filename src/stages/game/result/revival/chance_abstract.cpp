/*
 * Runs the offer to revive after a failed stage, from building its panel to buying the revival or
 * moving on to the fail popup. The init_ methods build parts that may be absent, which is why
 * later code tests them. A press goes through purchase, which checks the rubies and asks for
 * confirmation, to use_purchase, which sends the request; on_revival_answer then either revives or
 * reopens the offer. did_click_ locks out further presses meanwhile, and purchase_sent_ marks that
 * an answer is awaited. hide and clear both end the listeners and pop-ins.
 */
#include "stages/game/result/revival/chance_abstract.h"

#include <algorithm>
#include <optional>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/EventIDManager.h"
#include "logic/Session.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_end_data.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_manager.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/user/user_data.h"
#include "runtime/anim/juggler.h"
#include "runtime/core/loop.h"
#include "runtime/display/tween_props.h"
#include "runtime/io/local_store.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/game_data.h"
#include "stages/game/result/fail/mission/mission_gpu.h"
#include "stages/game/result/revival/drop_in_tween.h"
#include "stages/game/result/run_record.h"
#include "ui/figure/overview_character_abstract_gpu.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/util.h"

namespace stages::game::result::revival {

namespace {
using common_lib::image::image_manager;
using logic::lang::lang_enum;
using stages::game::result::fail::mission::mission_gpu;
using ui::popup::gpu::popup_enums;
using ui::util::gpu::util;
namespace skeleton = ui::util::skeleton;

// Places on the panel, in units of the shown (doubled) background.
constexpr double CONTENT_WIDTH = 568;
constexpr double CHAIN_INSET = 60;
constexpr double CHASER_X = 404, CHASER_Y = 104;
constexpr double LIGHT_X = 54, LIGHT_Y = 90;
constexpr double MISSION_BG_X = 24, MISSION_BG_Y = 442, MISSION_BG_HEIGHT = 176;
constexpr double DOLL_X = 26, DOLL_Y = 300, DOLL_SLANT = -0.35;
constexpr double DOLL_DECO_X = 520, DOLL_DECO_Y = 930;
constexpr double TITLE_Y = 26, TITLE_HEIGHT = 80;
constexpr std::uint32_t TITLE_COLOR = 0xFFFFFF;
constexpr double MOVE_TEXT_Y = 818, MOVE_TEXT_HEIGHT = 40;
constexpr std::uint32_t MOVE_TEXT_COLOR = 0x6B4226;
constexpr double MOVE_BTN_Y = 862, MOVE_BTN_GAP = 20;
// The add-moves buttons offer a third and a half of the moves used.
constexpr std::int64_t MOVE_SOME_DIVISOR = 3, MOVE_MANY_DIVISOR = 2;
// From this many moves used on, the add-moves buttons take the escape's place.
constexpr std::int64_t MOVE_BUTTONS_FROM = 5;

std::shared_ptr<rt::texture> texture_of(const char* in_atlas, const char* in_name) {
    return image_manager::getInstance().get_texture_from_atlas(in_atlas, in_name);
}

void click_sound() { sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON); }

logic::game::game_manager& bus() { return logic::game::game_manager::getInstance(); }
}  // namespace

chance_abstract::chance_abstract() : popup(true, true, BG_ALPHA) {}

chance_abstract::~chance_abstract() = default;

void chance_abstract::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(PATH);
}

// --- Building blocks -------------------------------------------------------

void chance_abstract::init_chain() {
    auto chain = texture_of(image_manager::TEXTURE_ATLAS_OUTGAME, "popup/chain");
    if (!chain) return;
    auto bg = atlas_ ? atlas_->get_texture("bg") : nullptr;
    // Measured from the texture and not from img_bg_, so the chains don't depend on the panel
    // picture being there. The texture is half the shown size, hence the doubling.
    const double width = bg ? bg->width() * 2 : CONTENT_WIDTH;
    // One chain on either side, equally far from the edges, ending at the panel's top. With a
    // panel 568 wide and a chain 20 wide they stand at x 60 and 488.
    for (double x : {CHAIN_INSET, width - CHAIN_INSET - chain->width()})
        img_chains_.push_back(util::init_img_using_texture(group_, chain, x, -chain->height()));
}

void chance_abstract::init_bg() {
    // The panel first, so the chaser and the light stand on it.
    img_bg_ = util::init_img(group_, atlas_, "bg");
    // The doubling has to come before set_group_rect, which takes the panel's size from this
    // picture.
    if (img_bg_) util::set_big_scale(img_bg_.get());
    init_deco_chaser();
    init_bg_light();
}

void chance_abstract::init_deco_chaser() {
    img_chaser_ = util::init_img_using_texture(
        group_, texture_of(image_manager::TEXTURE_ATLAS_COMMON, "etc/fail_chaser"), CHASER_X, CHASER_Y);
}

void chance_abstract::init_bg_light() {
    img_bg_light_ = util::init_img(group_, atlas_, "bg_light", LIGHT_X, LIGHT_Y);
    if (img_bg_light_) util::set_big_scale(img_bg_light_.get());
}

void chance_abstract::init_img() {
    img_mission_bg_ = util::init_img_using_texture(
        group_, texture_of(image_manager::TEXTURE_ATLAS_INGAME, "mission/mission_bg"), MISSION_BG_X, MISSION_BG_Y);
    if (img_mission_bg_) {
        // Leaves the same margin left and right: 568 - 2 * 24 = 520.
        img_mission_bg_->set_width(CONTENT_WIDTH - 2 * MISSION_BG_X);
        img_mission_bg_->set_height(MISSION_BG_HEIGHT);
    }
    init_img_doll();
}

void chance_abstract::init_img_doll() {
    img_doll_ = util::init_img_using_texture(group_, texture_of(image_manager::TEXTURE_ATLAS_COMMON, "etc/doll"),
                                             DOLL_X, DOLL_Y);
    if (img_doll_) img_doll_->set_rotation(DOLL_SLANT);
}

void chance_abstract::init_deco() {
    deco_doll_ =
        skeleton::util::init_deco(group_, "skeleton_anim/worldmap/obj/doll", "doll", DOLL_DECO_X, DOLL_DECO_Y, false);
}

void chance_abstract::init_item(const std::string& in_desc, double in_x, double in_y) {
    auto card = texture_of(image_manager::TEXTURE_ATLAS_OUTGAME, "chance_item/card");
    // Without the card picture item_ stays null; the offer then works without items and
    // use_purchase sends their flags as false.
    if (!card) return;
    item_ = std::make_shared<revival_item::revival_item_list>(
        card, texture_of(image_manager::TEXTURE_ATLAS_OUTGAME, "chance_item/card_select"),
        texture_of(image_manager::TEXTURE_ATLAS_OUTGAME, "chance_item/check"), in_desc);
    item_->set_position(in_x, in_y);
    group_->add_child(item_);
}

void chance_abstract::init_text_title() {
    txt_title_ = util::init_text(group_, 0, TITLE_Y, CONTENT_WIDTH, TITLE_HEIGHT, 46, TITLE_COLOR,
                                 common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::center,
                                 rt::v_align::center);
}

void chance_abstract::init_character_layer() {
    character_layer_ = std::make_shared<rt::container>();
    group_->add_child(character_layer_);
}

void chance_abstract::init_btn_close(double in_x, double in_y) {
    // The button belongs to this popup's group, so a handler with a strong pointer would keep the
    // popup alive through its own child. The other handlers hold it weakly for the same reason.
    std::weak_ptr<chance_abstract> me = self<chance_abstract>();
    btn_close_ = util::init_btn_using_texture(
        group_, texture_of(image_manager::TEXTURE_ATLAS_COMMON, "btn/btn_close2"), nullptr,
        [me](rt::event&) {
            if (auto offer = me.lock()) offer->onClickClose();
        },
        in_x, in_y, true);
    set_back_button(btn_close_);
}

void chance_abstract::init_btn_escape(const std::string& in_label, double in_x, double in_y) {
    std::weak_ptr<chance_abstract> me = self<chance_abstract>();
    // Made even when the atlas or its textures are missing; it is then an empty container, and
    // btn_escape_ is still not null.
    btn_escape_ = std::make_shared<btn::btn_escape>(
        atlas_ ? atlas_->get_texture("btn_escape") : nullptr, atlas_ ? atlas_->get_texture("bubble_free") : nullptr,
        in_label,
        [me] {
            if (auto offer = me.lock()) offer->onClickEscape();
        },
        in_x, in_y);
    group_->add_child(btn_escape_);
}

void chance_abstract::init_move_count() {
    std::weak_ptr<chance_abstract> me = self<chance_abstract>();
    btn_move_some_ = std::make_shared<btn::btn_move_some>(atlas_ ? atlas_->get_texture("btn_move_some") : nullptr, [me] {
        // Reads the button from the offer at press time; capturing it here would make the button
        // own itself through its handler.
        if (auto offer = me.lock()) offer->onClickMove(offer->btn_move_some_);
    });
    btn_move_many_ = std::make_shared<btn::btn_move_many>(atlas_ ? atlas_->get_texture("btn_move_many") : nullptr, [me] {
        if (auto offer = me.lock()) offer->onClickMove(offer->btn_move_many_);
    });
    const double some_width = btn_move_some_->btn() ? btn_move_some_->btn()->width() : 0;
    const double many_width = btn_move_many_->btn() ? btn_move_many_->btn()->width() : 0;
    // Centres the pair with its gap. With two buttons 250 wide, left is (568 - 500 - 20) / 2 = 24,
    // the second starts at 294 and ends at 544, again 24 from the edge. A missing button picture
    // counts as width 0.
    const double left = (CONTENT_WIDTH - some_width - many_width - MOVE_BTN_GAP) / 2;
    btn_move_some_->set_position(left, MOVE_BTN_Y);
    btn_move_many_->set_position(left + some_width + MOVE_BTN_GAP, MOVE_BTN_Y);
    group_->add_child(btn_move_some_);
    group_->add_child(btn_move_many_);
    txt_move_count_ = util::init_text(group_, 0, MOVE_TEXT_Y, CONTENT_WIDTH, MOVE_TEXT_HEIGHT, 30, MOVE_TEXT_COLOR,
                                      common_lib::font::font_finder::getInstance().string_font_gpu(),
                                      rt::h_align::center, rt::v_align::center);
}

void chance_abstract::init_mission(double in_x, double in_y) {
    // The panel is shared, so this offer only borrows it; clear gives it up without clearing it.
    mission_ = mission_gpu::shared();
    // The fail form places the same panel on itself.
    mission_->remove_from_parent();
    mission_->set_position(in_x, in_y);
    group_->add_child(mission_);
    mission_->show();
}

bool chance_abstract::set_group_rect() {
    // Without the background there is no size to take, and the group's size is left as it was.
    if (!img_bg_) return false;
    group_width_ = img_bg_->width();
    group_height_ = img_bg_->height();
    return true;
}

bool chance_abstract::init_tween() {
    // Built once: a second call finds util_tween_ set and returns false.
    if (!use_tween_ || !group_ || util_tween_) return false;
    motion_ = std::make_shared<drop_in_tween>(group_);
    // The same object under two pointers: util_tween_ is the popup's, and motion_ keeps the type
    // that hide needs for set_rise.
    util_tween_ = motion_;
    // It drops to the centred place the panel was given.
    refresh_tween_pos();
    return true;
}

// --- Show ------------------------------------------------------------------

bool chance_abstract::show_base(const rt::payload& in_obj) {
    // A payload without a record leaves the data of the former call in place.
    if (auto record = run_record::read(in_obj)) {
        game_data_ = record->run;
        game_end_data_ = record->result;
    }
    if (group_) group_->set_alpha(1);
    if (!popup::show(in_obj)) return false;
    // Answers to a purchase of an earlier showing are ignored from here on.
    purchase_sent_ = false;
    // Only the offer's own buttons end it.
    remove_click_event();
    return true;
}

bool chance_abstract::set_info() {
    // Each showing starts with the ordinary exit; revival_internal alone switches to the rising
    // one.
    need_hide_fall_ani_ = false;
    if (item_) item_->refresh();
    if (game_data_ && game_end_data_)
        mission_gpu::getInstance().set_info(game_data_.get(), game_end_data_.get(), false);
    if (txt_move_count_) {
        // A stage without a move limit gets an empty text, so no count of a former run stays on
        // view.
        txt_move_count_->set_text(game_data_ && game_data_->use_move_limit()
                                      ? logic::lang::lang_format::fill(
                                            logic::lang::text_of(lang_enum::TXT_REMAIN_MOVE_COUNT),
                                            {std::to_string(game_data_->remain_move_count())})
                                      : std::string());
    }
    return true;
}

// Listens for item choices, which change the prices, and for revival answers. The handles are kept
// in members because remove_event ends the listening by resetting them.
void chance_abstract::add_event() {
    std::weak_ptr<chance_abstract> me = self<chance_abstract>();
    if (item_)
        item_listener_ = item_->add_listener(revival_item::revival_item_list::EVENT_ITEM_SELECT, [me](rt::event& in_event) {
            if (auto offer = me.lock())
                offer->on_item_select(
                    static_cast<std::uint32_t>(in_event.data[revival_item::revival_item_list::KEY_COST].as_uint()));
        });
    revival_listener_ = logic::game::game_connect_manager::getInstance().listen(
        logic::game::game_connect_manager::EVENT_REVIVAL, [me](const rt::payload& in_record) {
            if (auto offer = me.lock())
                offer->on_revival_answer(in_record["result"].as_bool(),
                                         in_record[logic::game::game_connect_manager::KEY_REVIVAL_FREE_USED].as_bool());
        });
}

void chance_abstract::remove_event() {
    item_listener_.reset();
    revival_listener_.reset();
}

bool chance_abstract::hide_move_count() {
    // Both buttons are needed: if either is missing nothing is hidden and the result is false.
    if (!btn_move_some_ || !btn_move_many_) return false;
    btn_move_some_->hide();
    btn_move_many_->hide();
    if (txt_move_count_) txt_move_count_->set_visible(false);
    return true;
}

// Adds up gathered and needed tiles over all kinds the stage asks for. With 10 and 20 needed and
// 10 and 5 gathered, it is 15 / 30 = 0.5, band 1 of ratio_band. If nothing is needed, 0 / 0 gives
// a NaN, which lands in the last band.
double chance_abstract::calc_complete_ratio_using_mission() const {
    if (!game_data_) return 0;
    double got = 0, need = 0;
    const auto& gathered = game_data_->get_tile_dic();
    for (const auto& [tile, count] : game_data_->clear_condition_tile_dic()) {
        // A kind with no count asks for nothing, so what was gathered of it must not raise the
        // ratio.
        if (0 == count) continue;
        need += count;
        const auto found = gathered.find(tile);
        if (found != gathered.end()) got += found->second;
    }
    return got / need;
}

double chance_abstract::calc_complete_ratio_using_score() const {
    if (!game_end_data_) return 0;
    // The cast keeps this from being an integer division: 450 points against 1000 for the first
    // star give 0.45, not 0.
    return game_end_data_->total_score() / static_cast<double>(game_end_data_->condition_star1());
}

// Sets the own price again and drops the items' extra, so a caller with items selected has to
// bring their cost back afterwards.
void chance_abstract::refresh_escape() {
    if (btn_escape_)
        btn_escape_->refresh(static_cast<logic::shop::goods_id>(find_goods_type()),
                             logic::game::save_data::getInstance().did_use_revival_free_today());
}

// Fills io_list with the controls that suit the run, in the order they pop in, and prices them
// first. The list may hold null pointers, which play_show_ui_ani skips.
bool chance_abstract::show_ui_action_btn(std::vector<std::shared_ptr<rt::display_object>>& io_list) {
    const bool limit = game_data_ && game_data_->use_move_limit();
    // Both counts are widened to signed before the subtraction, so that more moves left than the
    // stage gave yields a negative number and not a huge one. A negative number leads to the
    // escape button below.
    const std::int64_t used =
        limit ? static_cast<std::int64_t>(game_data_->current_stage_move_count()) -
                    static_cast<std::int64_t>(game_data_->remain_move_count())
              : 0;
    // The escape also steps in when a moves button is missing. With 4 moves used it is the escape;
    // with 5 the moves buttons appear, offering 1 and 2 moves.
    if (!limit || used < MOVE_BUTTONS_FROM || !btn_move_some_ || !btn_move_many_) {
        refresh_escape();
        if (limit) io_list.push_back(txt_move_count_);
        io_list.push_back(btn_escape_);
        return true;
    }
    // Only stages of the tile-breaking type are measured by tiles; the others, and a run without
    // end data, go by score, which gives 0 without that data.
    const double ratio = game_end_data_ && logic::stage_data::stage_data_enum::CLEAR_TYPE_BREAK_TILE ==
                                               game_end_data_->clear_type()
                             ? calc_complete_ratio_using_mission()
                             : calc_complete_ratio_using_score();
    // Integer division rounds down: 20 moves given and 7 left make 13 used, so the offers are 4
    // and 6.
    btn_move_some_->refresh(static_cast<std::uint32_t>(used / MOVE_SOME_DIVISOR), ratio);
    btn_move_many_->refresh(static_cast<std::uint32_t>(used / MOVE_MANY_DIVISOR), ratio);
    io_list.push_back(txt_move_count_);
    io_list.push_back(btn_move_some_);
    io_list.push_back(btn_move_many_);
    return true;
}

// Called on hiding and again by clear; the second call finds nothing and returns false.
bool chance_abstract::clear_character() {
    if (!overview_character_) return false;
    overview_character_->clear();
    overview_character_.reset();
    return true;
}

bool chance_abstract::check_enable_enter(std::uint32_t in_cost) const {
    // Having exactly the price is enough, and a free revival passes with no rubies at all. A false
    // result has already shown the shortage popup, so the caller just stops.
    if (logic::user::user_data::getInstance().ruby() >= in_cost) return true;
    logic::shop::shop_manager::getInstance().show_ruby_shortage_popup();
    return false;
}

bool chance_abstract::revival_internal(const std::string& in_event_name) {
    // Must be set before hide, which reads it to choose the direction of the exit.
    need_hide_fall_ani_ = true;
    hide(true);
    ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    // The payload is the number of moves to add, as fixed by use_purchase: 0 for an escape.
    bus().dispatch_event(in_event_name, rt::payload(add_move_count_));
    return true;
}

void chance_abstract::revival_after_delay() {
    std::weak_ptr<chance_abstract> me = self<chance_abstract>();
    // The timer's handle is kept so that clear can cancel it before the revival runs.
    revival_timer_ = rt::loop::current().call_after_ms(REVIVAL_DELAY_MS, [me] {
        if (auto offer = me.lock()) offer->revival_internal(logic::EventIDManager::REVIVAL);
    });
}

// Pops the controls in one after another, each POP_STEP later than the one before. Null entries
// take no step, so they leave no pause.
bool chance_abstract::play_show_ui_ani(const std::vector<std::shared_ptr<rt::display_object>>& in_list) {
    if (in_list.empty()) return false;
    // A pop-in still running would leave controls at partial scales and shifted places, and these
    // would be read below as their final ones.
    stop_pop_in();
    std::weak_ptr<chance_abstract> me = self<chance_abstract>();
    double delay = 0;
    for (const auto& control : in_list) {
        if (!control) continue;
        // Grows about its own centre to its own scale (pictures stored at
        // half size stand doubled): the corner moves as the scale does.
        const double sx = control->scale_x() > 0 ? control->scale_x() : 1;
        const double sy = control->scale_y() > 0 ? control->scale_y() : 1;
        // Set before the measuring, because a control left at scale 0 has no width or height to
        // find its centre by. Such a control gets scale 1.
        control->set_scale_x(sx);
        control->set_scale_y(sy);
        const double x = control->x(), y = control->y();
        const double w = control->width(), h = control->height();
        control->set_scale(0);
        // At scale 0 the corner sits on the centre. A control at x 100 and 80 wide starts at x 140
        // and moves back to 100 as it grows.
        control->set_position(x + w / 2, y + h / 2);
        control->set_visible(true);
        auto grow = rt::tween_node(control, POP_DURATION, rt::transition::ease_out_back);
        grow->set_delay_sec(delay);
        grow->animate(rt::props::scale_x(control), sx)
            .animate(rt::props::scale_y(control), sy)
            .animate(rt::props::x(control), x)
            .animate(rt::props::y(control), y);
        // The tween already has the control as its target; the callback holds it weakly so as not
        // to add an owner.
        std::weak_ptr<rt::display_object> weak_control = control;
        grow->on_complete([me, weak_control] {
            auto offer = me.lock();
            auto done = weak_control.lock();
            if (offer && done) offer->onCompleteShowTween(done);
        });
        pop_tweens_.push_back(grow);
        delay += POP_STEP;
    }
    return true;
}

void chance_abstract::stop_pop_in() {
    // Cut short, each control stands where its pop-in would have put it.
    auto running = std::move(pop_tweens_);
    // The list is emptied before the tweens are finished, since finishing one can call back into
    // this object while the loop runs over its local copy.
    pop_tweens_.clear();
    // Moves each unfinished tween past its delay and its whole length in one step, so one that
    // hasn't started yet also reaches its end.
    for (const auto& grow : running)
        if (!grow->is_done()) grow->advance_sec(grow->delay_sec() + grow->total_sec());
}

void chance_abstract::onCompleteShowTween(const std::shared_ptr<rt::display_object>& in_control) {
    // The pulse waits for the pop-in because both drive the scale and place of the same button.
    if (btn_escape_ && in_control == btn_escape_) btn_escape_->play_btn_ani();
}

// Takes the items' extra off all the prices while keeping the own ones, and brings back the doll
// that hide put away.
void chance_abstract::reset_ui() {
    if (btn_escape_) btn_escape_->reset();
    mission_gpu::getInstance().reset();
    reset_move();
    if (deco_doll_) deco_doll_->show();
}

bool chance_abstract::reset_move() {
    if (!btn_move_some_ || !btn_move_many_) return false;
    btn_move_some_->reset();
    btn_move_many_->reset();
    return true;
}

void chance_abstract::onShow() { show_ui(); }

// --- Purchase --------------------------------------------------------------

void chance_abstract::on_item_select(std::uint32_t in_cost) {
    // in_cost has to be the sum for the whole selection, as the buttons replace their former extra
    // with it. A visible escape means the moves buttons aren't on offer, so they are left alone.
    if (btn_escape_ && btn_escape_->visible()) {
        btn_escape_->set_additional_cost(in_cost);
        return;
    }
    if (btn_move_some_) btn_move_some_->set_additional_cost(in_cost);
    if (btn_move_many_) btn_move_many_->set_additional_cost(in_cost);
}

void chance_abstract::onClickEscape() {
    if (!btn_escape_) return;
    // Total and own price go separately: with a sale price of 8 and items for 5, the player needs
    // 13 rubies and the request carries 8.
    purchase(btn_escape_->total_cost(), 0, logic::shop::to_number(btn_escape_->goods_type()),
             btn_escape_->revival_only_cost());
}

void chance_abstract::onClickMove(const std::shared_ptr<btn::btn_move>& in_button) {
    if (!in_button) return;
    // The revival's own price, as the escape button sends it: the selected
    // items are flagged in the same request and charged by their flags.
    purchase(in_button->total_cost(), in_button->add_count(), logic::shop::to_number(in_button->goods_type()),
             in_button->price().own_cost());
}

// Checks the balance against the full total and notes the purchase in the temp_ members, since the
// confirmation comes back later without arguments. did_click_ isn't set yet, so declining leaves
// the offer open for another choice.
void chance_abstract::purchase(std::uint32_t in_total, std::uint32_t in_moves, std::uint32_t in_goods,
                               std::uint32_t in_only_cost) {
    if (did_click_) return;
    if (!check_enable_enter(in_total)) return;
    temp_total_cost_ = in_total;
    temp_add_move_count_ = in_moves;
    temp_goods_type_ = in_goods;
    temp_revival_only_cost_ = in_only_cost;
    // Nothing to pay means nothing to confirm. A free revival with paid items has a total above 0
    // and does ask.
    if (0 == in_total) {
        use_purchase();
        return;
    }
    std::weak_ptr<chance_abstract> me = self<chance_abstract>();
    ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
        logic::lang::text_of(lang_enum::TXT_CONFIRM),
        logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_REVIVAL_CONFIRM), {std::to_string(in_total)}),
        [me] {
            if (auto offer = me.lock()) offer->use_purchase();
        });
}

void chance_abstract::use_purchase() {
    // One purchase at a time, and none after a close.
    if (did_click_ || temp_goods_type_ < 0) return;
    did_click_ = true;
    // Set before the request goes out; an answer arriving during that call would otherwise be
    // ignored by on_revival_answer.
    purchase_sent_ = true;
    // The member is signed and rests at -1 when unset; the clamp keeps that from becoming a huge
    // unsigned count.
    add_move_count_ = static_cast<std::uint32_t>(std::max<std::int64_t>(0, temp_add_move_count_));
    click_sound();
    const bool offline = !logic::Session::getInstance().did_login();
    const auto total = temp_total_cost_;
    const bool thunder = item_ && item_->need_buy(ITEM_THUNDER);
    const bool bridge = item_ && item_->need_buy(ITEM_BRIDGE);
    const bool firework = item_ && item_->need_buy(ITEM_FIREWORK);
    // Offline the charge, the items bought along and the day's revival
    // reach the disk together: a kill in between leaves none of them.
    std::optional<rt::local_store::group> together;
    // Only offline is the charge made here; when logged in, this method leaves the ruby balance
    // untouched.
    if (offline) {
        // The group opens before the first write, so the new balance belongs to it as well.
        together.emplace();
        auto& user = logic::user::user_data::getInstance();
        user.set_ruby(user.ruby() - static_cast<double>(total));
    }
    // The request carries the revival's own price only; the three flags stand for the items bought
    // along.
    logic::game::game_connect_manager::getInstance().send_revival_req(
        static_cast<std::uint32_t>(temp_goods_type_), thunder, bridge, firework,
        static_cast<std::int32_t>(temp_revival_only_cost_));
    // Comes after the request so that what is stored during that call is still part of the group.
    if (together) together->commit();
}

void chance_abstract::on_revival_answer(bool in_result, bool in_free_used) {
    // Answers of no purchase of this offer are not its business.
    if (!purchase_sent_) return;
    // Cleared first, so a repeated answer to the same purchase has no further effect.
    purchase_sent_ = false;
    if (!in_result) {
        // Refused: the player may choose again or close. A free revival the
        // server's day has used already is marked used here too, and the
        // escape shows its price, the selected items' on top.
        if (in_free_used) {
            // Must precede refresh_escape, which asks save_data whether the free revival is used
            // and would otherwise show the free look again.
            logic::game::save_data::getInstance().set_use_revival_free_today();
            refresh_escape();
            // refresh_escape has just priced the button without items; this puts the selection's
            // cost back.
            if (item_) item_->click_item();
        }
        // Reopens the buttons. After a success did_click_ stays set, so nothing more can be
        // pressed while the revival is under way.
        did_click_ = false;
        return;
    }
    // Today's free revival counts as used once a revival went through.
    logic::game::save_data::getInstance().set_use_revival_free_today();
    revival();
}

void chance_abstract::onClickClose() {
    // The same lock as for purchases: no closing while an answer is awaited, and no second close.
    if (did_click_) return;
    did_click_ = true;
    click_sound();
    bus().dispatch_event(logic::EventIDManager::SHOW_FAIL_POPUP);
}

// --- Hide and dispose ------------------------------------------------------

void chance_abstract::on_build_failed() {
    popup::on_build_failed();
    // With no panel to offer a revival on, the run goes straight to the fail popup, as it does
    // after a close.
    bus().dispatch_event(logic::EventIDManager::SHOW_FAIL_POPUP);
}

bool chance_abstract::hide(bool in_use_tween) {
    // Chosen before the base hide, which may start the motion: rising after a revival, the
    // ordinary way otherwise.
    if (motion_) motion_->set_rise(need_hide_fall_ani_);
    // If the base refuses to hide, the offer stays as it is, with its listeners and animations.
    if (!popup::hide(in_use_tween)) return false;
    remove_event();
    stop_pop_in();
    // Has to follow stop_pop_in, because finishing the escape's pop-in can start its pulse.
    if (btn_escape_) btn_escape_->stop_btn_ani();
    if (deco_doll_) deco_doll_->hide();
    return true;
}

void chance_abstract::onHide() {
    popup::onHide();
    clear_character();
    // The event is put off by CLEAR_DELAY_MS and its callback uses nothing of this object; the
    // handle lets clear cancel it.
    clear_timer_ = rt::loop::current().call_after_ms(
        CLEAR_DELAY_MS, [] { bus().dispatch_event(logic::game::game_enum::EVENT_CLEAR_CHANCE_POPUP); });
}

bool chance_abstract::clear() {
    // Listeners, tweens and timers end first, so that none of them calls into the offer while its
    // parts are being taken down.
    remove_event();
    stop_pop_in();
    revival_timer_.cancel();
    clear_timer_.cancel();
    // Taken off only if it still hangs on this group: another form may have placed the shared
    // panel on itself since, and must keep it.
    if (mission_ && group_ && mission_->parent() == group_.get()) mission_->remove_from_parent();
    mission_.reset();
    clear_character();
    // By reference, so the result is written back into the list before it is emptied.
    for (auto& chain : img_chains_) chain = util::clear_img(chain, false);
    img_chains_.clear();
    for (auto* img : {&img_chaser_, &img_bg_light_, &img_mission_bg_, &img_doll_}) *img = util::clear_img(*img, false);
    deco_doll_ = skeleton::util::clear_deco(deco_doll_);
    txt_title_ = util::clear_text(txt_title_);
    txt_move_count_ = util::clear_text(txt_move_count_);
    btn_close_ = util::clear_btn(btn_close_);
    // The button's own clear runs first, as it has a pulse and parts of its own to end; the moves
    // buttons and the item list follow the same order.
    if (btn_escape_) btn_escape_->clear();
    btn_escape_ = util::clear_sprite(btn_escape_);
    if (btn_move_some_) btn_move_some_->clear();
    btn_move_some_ = util::clear_sprite(btn_move_some_);
    if (btn_move_many_) btn_move_many_->clear();
    btn_move_many_ = util::clear_sprite(btn_move_many_);
    if (item_) item_->clear();
    item_ = util::clear_sprite(item_);
    character_layer_ = util::clear_sprite(character_layer_);
    motion_.reset();
    game_data_.reset();
    game_end_data_.reset();
    add_move_count_ = 0;
    need_hide_fall_ani_ = false;
    purchase_sent_ = false;
    // A goods type of -1 makes use_purchase return at once, so a confirmation given after this
    // point buys nothing.
    temp_total_cost_ = temp_add_move_count_ = temp_goods_type_ = temp_revival_only_cost_ = -1;
    // The base comes last, because the steps above still use group_.
    return popup::clear();
}

}  // namespace stages::game::result::revival
