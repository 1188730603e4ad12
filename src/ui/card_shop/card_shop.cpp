/*
 * Builds the shop's screen and moves it between two states: the controls in layer_ and bottom_, or
 * the reveal field with both hidden. show stores a reserved pick, subscribes to the card events
 * and hands over to set_contents, which starts the lesson, or refreshes the controls and then
 * starts the reserved reveal or offers packages. A pick event leads through start_reveal to the
 * field, whose callback hides the controls; a refresh event leads through show_controls back to
 * them. hide and clear both drop the subscriptions and give back the world map.
 */
#include "ui/card_shop/card_shop.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/card/card_enum.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/help/itutorial_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/package_enum.h"
#include "logic/shop/package_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/world/world_manager.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "runtime/text/text_sheet.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"
#include "ui/util/gpu/text_button.h"

namespace ui::card_shop {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::card::card_enum;
using logic::card::card_manager;
using logic::enums;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;
using ui::popups::survival_start_info::item::slot::lock_small;

// Places in the card layer, which stands at y 160 of the screen.
constexpr double TITLE_Y = 60 - card_shop::LAYER_Y;
// These heights are written as screen heights less the layer's own. With the layer at 160, the
// close button's 173 becomes 13 and the list's 536 becomes 376.
constexpr double CLOSE_X = 666, CLOSE_Y = 173 - card_shop::LAYER_Y;
constexpr double EQUIP_X = 12, EQUIP_Y = 212 - card_shop::LAYER_Y;
constexpr double STAT_X = 418, STAT_Y = 268 - card_shop::LAYER_Y;
constexpr double TAB_X = 3, TAB_Y = 468 - card_shop::LAYER_Y;
constexpr double LIST_Y = 536 - card_shop::LAYER_Y;
// The four buttons stand 186 apart: 19, 205, 391, 577. With faces 172 wide that leaves gaps of 14.
constexpr double BUTTON_X[4] = {19, 205, 391, 577};
constexpr double BAR_HEIGHT = 18;
constexpr double GROUP_FADE_SECONDS = 0.5;
constexpr const char* COMPOSE_LOCK_TEXTURE = "etc/lock";
// How much higher than a slot padlock's the compose padlock's bubble stands:
// its tail on the button's rim above the caption, its top below the names
// of the list's lower cards.
constexpr double COMPOSE_MSG_RAISE = 51;

// Takes the value under the first name, or under the second when the first is absent. With neither
// name the answer is -1, which the callers read as nothing reserved; a first name that is present
// but holds no integer does not fall back to the second.
std::int32_t read_int(const rt::payload& in_obj, const char* in_a, const char* in_b) {
    if (in_obj.has(in_a)) return static_cast<std::int32_t>(in_obj[in_a].as_int(-1));
    if (in_obj.has(in_b)) return static_cast<std::int32_t>(in_obj[in_b].as_int(-1));
    return -1;
}

bool is_tutorial(std::uint32_t in_type) { return logic::help::is_tutorial_playing(in_type); }
}  // namespace

card_shop::card_shop() : popup(true, true, 1) { set_removed_when_hidden(); }

card_shop::~card_shop() = default;

void card_shop::init() {
    show_loading_circle();
    make_atlas(PATH);
}

// A lesson that opened the shop waits for it: without the shop it ends,
// and the screen it kept hidden shows again.
void card_shop::on_build_failed() {
    popup::on_build_failed();
    auto* lesson = logic::help::itutorial_manager::get();
    // Ends the lesson only if it is one of the two that play in the shop; another lesson under way
    // is left running.
    if (lesson && (is_tutorial(TUTO_TYPE_CARD_SHOP) || is_tutorial(TUTO_TYPE_CARD_COMPOSE))) lesson->end();
}

bool card_shop::set_group_rect() {
    group_width_ = enums::WIDTH;
    group_height_ = enums::HEIGHT;
    return true;
}

double card_shop::button_row_y(double in_screen_height) {
    // Gives the smaller of the usual row and the lowest row that still leaves BUTTON_ROW_ROOM
    // beneath its top. At exactly BUTTON_ROW_Y + BUTTON_ROW_ROOM both branches give BUTTON_ROW_Y,
    // so the row does not jump where they meet.
    return in_screen_height <= BUTTON_ROW_Y + BUTTON_ROW_ROOM ? in_screen_height - BUTTON_ROW_ROOM : BUTTON_ROW_Y;
}

void card_shop::init_contents() {
    init_group();
    // The panels and list cards do not overlap one another: the pieces of
    // one texture in them (frames, badges, labels) draw in one call.
    group_->set_free_order(true);
    // Every touch on the screen falls inside the shop: a tap outside never closes it.
    auto catcher = gpu_util::init_img_using_texture(
        group_, common_lib::image::image_manager::getInstance().get_texture(gpu_util::BG_WHITE, false), 0, 0);
    // The catcher goes into the group first, so the field, the bar and the layer lie above it and
    // get their touches before it. At an alpha of 0.01 it cannot be seen.
    if (catcher) {
        catcher->set_width(enums::WIDTH);
        catcher->set_height(enums::HEIGHT);
        catcher->set_color(0x000000);
        catcher->set_alpha(0.01);
        catcher->set_touchable(true);
    }
    std::weak_ptr<card_shop> me = self<card_shop>();
    // The field belongs to the shop, so its callback holds the shop weakly; a strong pointer would
    // keep the two alive through each other.
    field_ = std::make_shared<ani::card_appear_field>([me] {
        if (auto self = me.lock()) self->hide_ui();
    });
    group_->add_child(field_);
    // The field is built before the layer and the bar, which puts it beneath them: a reveal is
    // seen because hide_ui takes those two away.
    field_->init(atlas_);
    init_bottom_bar();
    init_layer();
    init_buttons();
    complete_init();
}

void card_shop::init_bottom_bar() {
    bottom_ = std::make_shared<rt::container>();
    bottom_->set_y(enums::HEIGHT - BOTTOM_BAR_HEIGHT);
    group_->add_child(bottom_);
    auto board = gpu_util::init_img(bottom_, atlas_, "wood_bg", 0, 0);
    if (board) {
        board->set_width(enums::WIDTH);
        board->set_height(BOTTOM_BAR_HEIGHT);
    }
    auto left = gpu_util::init_img(bottom_, atlas_, "edge_lb", 8, 0);
    auto right = gpu_util::init_img(bottom_, atlas_, "edge_rb", 0, 0);
    // The corners are placed from their own sizes, to stand 8 off the bar's foot and the screen's
    // sides whatever the textures measure.
    if (left) left->set_y(BOTTOM_BAR_HEIGHT - left->height() - 8);
    if (right) right->set_position(enums::WIDTH - right->width() - 8, BOTTOM_BAR_HEIGHT - right->height() - 8);
}

void card_shop::init_layer() {
    layer_ = std::make_shared<rt::container>();
    layer_->set_y(LAYER_Y);
    group_->add_child(layer_);
    // The board starts above the layer's origin, at the screen's top, and is LAYER_Y + 40 high, so
    // it reaches 40 into the layer: from 0 to 200 on the screen.
    auto top = gpu_util::init_img(layer_, atlas_, "wood_bg", 0, -LAYER_Y);
    if (top) {
        top->set_width(enums::WIDTH);
        top->set_height(LAYER_Y + 40);
    }
    auto edge_l = gpu_util::init_img(layer_, atlas_, "edge_lt", 8, 8 - LAYER_Y);
    auto edge_r = gpu_util::init_img(layer_, atlas_, "edge_rt", 0, 8 - LAYER_Y);
    if (edge_r) edge_r->set_x(enums::WIDTH - edge_r->width() - 8);
    (void)edge_l;
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = gpu_util::init_text(layer_, 220, TITLE_Y, 328, 70, 46, 0xFFF3D6, fonts.title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(logic::lang::text_of(lang_enum::TXT_CARD_SHOP_TITLE));
    // Light on the wood: the wood's deepened rim keeps the title read.
    ui::util::gpu::caption_rim::apply(*txt_title_, ui::util::gpu::caption_rim::face_of(top ? top->get_texture() : nullptr));

    equip_ = std::make_shared<equip::equip>([] {
        ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_CARD_EQUIP);
    });
    equip_->set_position(EQUIP_X, EQUIP_Y);
    layer_->add_child(equip_);
    equip_->init(atlas_);
    stat_ = std::make_shared<stat::stat>();
    stat_->set_position(STAT_X, STAT_Y);
    layer_->add_child(stat_);
    stat_->init();

    std::weak_ptr<card_shop> me = self<card_shop>();
    // The tabs are made before the list, so the callback checks for it: a tab set at this point
    // has nothing to fill yet. The list is told the opposite of the tab's flag, so the all tab
    // passes false.
    tabs_ = std::make_shared<tab::tab_list>([me](bool in_is_all) {
        auto self = me.lock();
        if (!self || !self->list_) return;
        self->list_->make(!in_is_all);
        // The cards' labels draw from one sheet, so that they batch.
        if (!self->list_sheet_) self->list_sheet_ = std::make_shared<rt::text_sheet>();
        // Runs after each make, so that the labels of cards just made join the sheet as well; the
        // sheet itself is made once and used again.
        rt::text_field::set_sheet_below(*self->list_, self->list_sheet_);
    });
    tabs_->set_position(TAB_X, TAB_Y);
    layer_->add_child(tabs_);
    tabs_->init();

    // The ground reaches 6 beyond the list at the top and at the bottom, which is where the extra
    // 12 in its height comes from.
    auto list_bg = gpu_util::init_scale9_img(layer_, atlas_ ? atlas_->get_texture("list_bg") : nullptr, 0, LIST_Y - 6,
                                             enums::WIDTH, list::HEIGHT + 12, 30, 30, 36, 36);
    (void)list_bg;
    // One bar ends where the list's area begins and the other begins where it ends: with LIST_Y at
    // 376 the upper one stands at 358, its 18 filling the space between.
    for (double y : {LIST_Y - BAR_HEIGHT, LIST_Y + list::HEIGHT}) {
        auto bar = gpu_util::init_img(layer_, atlas_, "bar", 0, y);
        if (bar) bar->set_width(enums::WIDTH);
    }
    list_ = std::make_shared<list>([me](std::uint32_t in_card) {
        auto self = me.lock();
        if (!self || !self->list_) return;
        sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_CARD_EQUIP);
        // The card's popup is opened for no slot, with slot_index -1, and is told whether the list
        // was showing the owned cards, so that it can follow the same choice.
        ui::popup::gpu::popup_manager::getInstance().show(
            popup_enums::POPUP_CARD_SINGLE_LIST,
            rt::payload_record{{"slot_index", std::int64_t{-1}},
                               {"card_index", std::int64_t{in_card}},
                               {"need_show_have", self->list_->is_show_have()}});
    });
    list_->set_y(LIST_Y + 8);
    layer_->add_child(list_);
    list_->init(atlas_ ? atlas_->get_texture("new") : nullptr);
    // The tabs stand over the list's top bar, as folder tabs do.
    layer_->add_child(tabs_);
}

void card_shop::init_buttons() {
    std::weak_ptr<card_shop> me = self<card_shop>();
    btn_close_ = gpu_util::init_btn_using_texture(
        layer_, gpu_util::common_texture("btn/btn_close3"), nullptr,
        [me](rt::event&) {
            auto self = me.lock();
            // close_by may take a while to finish, so the flag lets the first tap through and
            // drops the ones after it. show puts it back to false.
            if (!self || self->is_closing_) return;
            self->is_closing_ = true;
            self->close_by(self->btn_close_);
        },
        CLOSE_X, CLOSE_Y, true);
    set_back_button(btn_close_);
    // The row is worked out in screen heights and then moved into the layer's own, as the
    // constants above are.
    const double row_y = button_row_y(enums::HEIGHT) - LAYER_Y;
    btn_normal_ = btn::btn_pick::make_normal(atlas_ ? atlas_->get_texture("btn_normal") : nullptr);
    btn_rare_ = btn::btn_pick::make_rare(atlas_ ? atlas_->get_texture("btn_rare") : nullptr);
    btn_normal_->set_position(BUTTON_X[0], row_y);
    btn_rare_->set_position(BUTTON_X[1], row_y);
    layer_->add_child(btn_normal_);
    layer_->add_child(btn_rare_);
    // This handler and the compose button's below use nothing of the shop and so capture nothing;
    // the popups they open report back through the card manager's events.
    btn_reinforce_ = gpu_util::init_text_btn(
        layer_, atlas_ ? atlas_->get_texture("btn_reinforce") : nullptr,
        [](rt::event&) {
            sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
            card_manager::getInstance().show_reinforce(-1, -1);
        },
        logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE), BUTTON_X[2], row_y, 6, 41, 160, 34, 26, 0xFFFFFF);
    btn_compose_ = gpu_util::init_text_btn(
        layer_, atlas_ ? atlas_->get_texture("btn_compose") : nullptr,
        [](rt::event&) {
            sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
            // The lesson of composing opens on the lowest grade's tab.
            card_manager::getInstance().show_compose(is_tutorial(TUTO_TYPE_CARD_COMPOSE) ? 0 : -1, -1);
        },
        logic::lang::text_of(lang_enum::TXT_CARD_COMPOSE), BUTTON_X[3], row_y, 6, 41, 156, 34, 26, 0xFFFFFF);
    // The padlock takes no touch: its bubble stands for as long as it is shut.
    const auto lock_texture = gpu_util::common_texture(COMPOSE_LOCK_TEXTURE);
    // The bubble names the stage to be cleared, taken from the card manager's own limit so that
    // text and rule agree. A missing padlock texture counts as 0 x 0.
    compose_lock_ = std::make_shared<lock_small>(
        logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_OPEN_AFTER_STAGE_CLEAR),
                                       {std::to_string(card_manager::COMPOSE_STAGE_LV)}),
        lock_texture ? lock_texture->width() : 0, lock_texture ? lock_texture->height() : 0, COMPOSE_LOCK_TEXTURE);
    compose_lock_->set_position(BUTTON_X[3] + 54, row_y + 70);
    compose_lock_->set_touchable(false);
    // The standing bubble rises clear of the button, so its caption stays
    // readable for as long as composing is shut.
    if (const auto& msg = compose_lock_->msg())
        msg->set_pos(msg->x(), lock_small::MSG_OFFSET_Y - COMPOSE_MSG_RAISE);
    // Added after the compose button, so that the padlock and its bubble are drawn over it.
    layer_->add_child(compose_lock_);
}

bool card_shop::show(const rt::payload& in_obj) {
    // The reservation is read ahead of the check for a built shop, so it is stored even when the
    // rest of this method cannot run yet. A null payload leaves an earlier reservation as it is.
    if (!in_obj.is_null()) {
        reserved_index_ = read_int(in_obj, "pick_card_index", "index");
        reserved_type_ = read_int(in_obj, "pick_type", "type");
    }
    if (!is_built()) return popup::show(in_obj);
    if (!popup::show(in_obj)) return false;
    remove_click_event();
    if (group_) {
        // The group starts unseen in the same call that shows the popup, so the contents do not
        // flash up before the fade of 0.5 s begins.
        group_->set_alpha(0);
        auto fade = std::make_shared<rt::tween>(group_, GROUP_FADE_SECONDS);
        fade->animate(rt::props::alpha(group_), 1);
        rt::juggler::main().add(fade);
    }
    is_closing_ = false;
    listen();
    // The heroine must be there before set_contents, since the lesson's opening fades her in;
    // onHide removes her again.
    field_->init_character();
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    popups.hide(popup_enums::POPUP_DRESS_ROOM);
    popups.hide(popup_enums::POPUP_PROFILE);
    set_contents();
    return true;
}

void card_shop::listen() {
    std::weak_ptr<card_shop> me = self<card_shop>();
    // The subscriptions are kept in members, because hide and clear end them by resetting these.
    // The handlers hold the shop weakly, as the card manager and the game bus go on without it.
    auto& cards = card_manager::getInstance();
    refresh_sub_ = cards.on<card_manager::refresh_event>([me](const card_manager::refresh_event& in_event) {
        if (auto self = me.lock()) self->show_controls(in_event.slot_index);
    });
    // The card popups over the shop hide its list and close button while they show.
    visible_sub_ = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_VISIBLE_CARD_SHOP_OBJECT, [me](rt::event& in_event) {
            auto self = me.lock();
            if (!self || !self->list_) return;
            const bool visible = in_event.data["data"].as_bool();
            self->list_->set_visible(visible);
            if (self->btn_close_) self->btn_close_->set_visible(visible);
            // The list is read again on coming back, since the popup that covered it may have
            // changed the cards; hiding needs no such work.
            if (visible) self->list_->refresh();
        });
    pick_sub_ = cards.on<card_manager::pick_event>([me](const card_manager::pick_event& in_event) {
        auto self = me.lock();
        if (!self) return;
        // A pick again went with its popup while the reveal still hid the
        // controls: one that comes to nothing must give them back, or the
        // screen is left with no list, no pick and no way out.
        const bool is_pick =
            card_enum::PICK_TYPE_NORMAL == in_event.pick_type || card_enum::PICK_TYPE_RARE == in_event.pick_type;
        if (-1 == in_event.index && is_pick && self->layer_ && !self->layer_->visible()) self->show_controls(-1);
        // An index of -1 is turned away inside start_reveal, so after a failed pick what remains
        // is the price reading below. A real index starts the field with need_hide_shop false, and
        // the field then fades itself out as the pick popup opens.
        self->start_reveal(in_event.index, in_event.pick_type, false);
        // Prices are read after every pick event, failed ones included, because a pick may have
        // used up a promotion.
        self->btn_normal_->refresh();
        self->btn_rare_->refresh();
    });
}

void card_shop::set_contents() {
    if (is_tutorial(TUTO_TYPE_CARD_SHOP)) {
        if (auto* tutorial = logic::help::itutorial_manager::get()) {
            std::weak_ptr<card_shop> me = self<card_shop>();
            // The controls stay hidden from start_tuto until the lesson reaches this state. The
            // subscription is made before the opening runs, so a change of state during it is not
            // missed.
            tuto_sub_ = tutorial->listen_state_change([me](const logic::help::tutorial_state_change& in_change) {
                auto self = me.lock();
                if (!self || STATE_SHOW_CARD_SHOP_UI != in_change.state) return;
                ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_STAT);
                self->refresh(-1, false);
            });
        }
        field_->start_tuto();
        // During the shop's lesson the reserved pick and the package offers are both passed over.
        return;
    }
    // The refresh must come before the reveal. It calls the field's hide, and if the field is in
    // view that starts a fade; start_directing stops the fade again through show_for_type. The
    // other way round, the reveal would fade out as it began.
    refresh(-1, true);
    if (-1 != reserved_index_) start_reveal(reserved_index_, reserved_type_, true);
    // The packages wait for an opening without a reserved type, so that they do not cover a
    // reveal.
    if (-1 == reserved_type_) offer_packages();
}

// The card packages are offered at every opening until bought (no daily
// count): the premium one first once stage level 30 is cleared, or as soon
// as the normal one is bought. An empty queue lets the map's arrival chain
// go on.
void card_shop::offer_packages() {
    using logic::shop::package_enum;
    if (logic::help::is_tutorial_playing()) return;
    auto& packages = logic::shop::package_manager::getInstance();
    const bool normal_open = packages.is_enable_purchase(package_enum::TYPE_CARD_NORMAL);
    // With the normal package still on sale, the premium one also needs the stage cleared; once
    // the normal one is off sale, being purchasable is enough. With both open and the stage
    // cleared the queue holds premium, then normal; with the stage not cleared it holds normal
    // alone.
    if (packages.is_enable_purchase(package_enum::TYPE_CARD_PREMIUM) &&
        (!normal_open ||
         logic::stage_data::info::stage_info_manager::getInstance().is_clear_stage(PREMIUM_PACKAGE_STAGE_LV, 0)))
        packages.push_show_ready_queue(package_enum::TYPE_CARD_PREMIUM);
    if (normal_open) packages.push_show_ready_queue(package_enum::TYPE_CARD_NORMAL);
    packages.show_popup_using_ready_queue();
}

void card_shop::refresh(std::int32_t in_slot, bool in_need_list_refresh) {
    // The layer stands for the whole build: without it the pieces used unchecked below may be
    // missing too.
    if (!layer_) return;
    // Brings the screen back from a reveal: the field fades while the controls already stand over
    // it. With the field out of sight this does nothing.
    field_->hide();
    show_layer();
    bottom_->set_visible(true);
    equip_->refresh(in_slot);
    stat_->refresh();
    btn_normal_->refresh();
    btn_rare_->refresh();
    if (in_need_list_refresh) list_->refresh();
}

void card_shop::show_controls(std::int32_t in_slot) {
    refresh(in_slot, true);
    // A reveal hides the stat popup when it starts, so giving back the controls has to include
    // showing it again.
    ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_STAT);
}

void card_shop::show_layer() {
    // The list has a visibility of its own, which the card popups switch off through the game bus;
    // showing the layer alone would leave it hidden.
    list_->set_visible(true);
    // Every refresh puts the list back on the all tab, at its start.
    tabs_->set_type(true);
    refresh_compose();
    layer_->set_visible(true);
}

void card_shop::refresh_compose() {
    // Asked again at each refresh, so the button and the padlock change together as soon as
    // composing opens, without rebuilding the shop.
    const bool open = card_manager::getInstance().is_enable_use_compose();
    if (btn_compose_) btn_compose_->set_enabled(open);
    if (!compose_lock_) return;
    if (open) {
        compose_lock_->hide();
        return;
    }
    compose_lock_->show();
    compose_lock_->show_msg(false);
}

// The field's way to clear the screen for a reveal. The layer carries the list, the tabs and all
// the buttons, so hiding two containers is enough; refresh shows both again.
void card_shop::hide_ui() {
    if (layer_) layer_->set_visible(false);
    if (bottom_) bottom_->set_visible(false);
}

void card_shop::start_reveal(std::int32_t in_index, std::int32_t in_pick_type, bool in_need_hide_shop) {
    // Returns before the popups are touched, so a pick that came to nothing does not close the one
    // the player is using.
    if (-1 == in_index) return;
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    // The popups a reveal can be started from would cover the field, so they are closed before it
    // begins.
    for (unsigned kind : {popup_enums::POPUP_CARD_REINFORCE, popup_enums::POPUP_CARD_COMPOSE,
                          popup_enums::POPUP_CARD_COMPOSE_OVERVIEW})
        popups.hide(kind);
    field_->start_directing(in_index, in_pick_type, in_need_hide_shop);
}

void card_shop::onShow() {
    // The screen behind is not drawn while the shop covers it.
    if (!did_hide_stage_) {
        // The flag pairs each hiding of the map with one showing: a second onShow does not hide it
        // twice, and hide or clear shows it if it was hidden from here.
        logic::world::world_manager::getInstance().hide_worldmap_obj();
        did_hide_stage_ = true;
    }
}

bool card_shop::hide(bool in_use_tween) {
    // If the base refuses to hide, the shop is still open and needs its subscriptions, so nothing
    // is given up before this answer.
    if (!popup::hide(in_use_tween)) return false;
    refresh_sub_.reset();
    visible_sub_.reset();
    pick_sub_.reset();
    tuto_sub_.reset();
    if (did_hide_stage_) {
        logic::world::world_manager::getInstance().show_worldmap_obj();
        did_hide_stage_ = false;
    }
    // The map that opened the card-shop lesson waited hidden behind the shop.
    common_lib::stage::stage_manager::getInstance()->show_current_stage();
    return true;
}

void card_shop::onHide() {
    // The heroine goes and the field is put out of sight without a fade, because the shop itself
    // is already gone from view.
    if (field_) {
        field_->clear_character();
        field_->on_hide();
    }
    popup::onHide();
}

bool card_shop::clear() {
    // Repeats what hide gives up, for a shop that is cleared without having been hidden; after a
    // hide the subscriptions are empty and the flag is false, so the map is not shown a second
    // time.
    refresh_sub_.reset();
    visible_sub_.reset();
    pick_sub_.reset();
    tuto_sub_.reset();
    if (did_hide_stage_) {
        logic::world::world_manager::getInstance().show_worldmap_obj();
        did_hide_stage_ = false;
    }
    // The field is cleared ahead of the controls, so its timer and fades have stopped and can no
    // longer call hide_ui or open a popup while the rest is taken down.
    if (field_) field_->clear();
    field_ = gpu_util::clear_sprite(field_);
    for (auto* pick : {&btn_normal_, &btn_rare_}) {
        if (*pick) (*pick)->clear();
        *pick = gpu_util::clear_sprite(*pick);
    }
    btn_reinforce_ = gpu_util::clear_text_btn(btn_reinforce_);
    btn_compose_ = gpu_util::clear_text_btn(btn_compose_);
    if (compose_lock_) compose_lock_->clear();
    compose_lock_ = gpu_util::clear_sprite(compose_lock_);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    if (list_) list_->clear();
    list_ = gpu_util::clear_sprite(list_);
    if (tabs_) tabs_->clear();
    tabs_ = gpu_util::clear_sprite(tabs_);
    if (equip_) equip_->clear();
    equip_ = gpu_util::clear_sprite(equip_);
    if (stat_) stat_->clear();
    stat_ = gpu_util::clear_sprite(stat_);
    txt_title_ = gpu_util::clear_text(txt_title_);
    // The containers go after the pieces that stand in them, and the base's own clearing comes
    // last of all.
    layer_ = gpu_util::clear_sprite(layer_);
    bottom_ = gpu_util::clear_sprite(bottom_);
    // The reservation is dropped here, so that it cannot start a reveal at a later opening.
    reserved_index_ = -1;
    reserved_type_ = -1;
    return popup::clear();
}

}  // namespace ui::card_shop
