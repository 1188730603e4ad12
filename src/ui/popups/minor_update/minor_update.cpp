/*
 * Lays out a picture with a close button above it and a row of controls below, then loads the
 * picture from the CDN once the popup is showing. Taps on the picture or the update button open
 * the store page; a tap on the box or its label flips the tick. The tick image's visibility is the
 * only record of that choice, and hide reads it to decide whether to save. When the popup has
 * gone, onHide sends the event that lets the game continue.
 */
#include "ui/popups/minor_update/minor_update.h"

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/font/font_finder.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "runtime/display/texture.h"
#include "runtime/display/touch.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::minor_update {

namespace {
using gpu_util = ui::util::gpu::util;

constexpr const char* TEXTURE_LAYER = "bg_layer";
constexpr const char* TEXTURE_SLOT = "btn_slot";
constexpr const char* TEXTURE_CLOSE = "btn/btn_close";
constexpr const char* TEXTURE_TICK = "check_box/check_succ";

// The picture with its left margin repeated on the right: 27 * 2 + 515 = 569.
constexpr double WIDTH = minor_update::PICTURE_X * 2 + minor_update::PICTURE_WIDTH;
// The control row starts 16 below the picture: 67 + 634 + 16 = 717. With its height of 81 the
// whole group is 798 high.
constexpr double CONTROLS_Y = minor_update::PICTURE_Y + minor_update::PICTURE_HEIGHT + 16;
constexpr double CONTROLS_HEIGHT = 81;
constexpr double HEIGHT = CONTROLS_Y + CONTROLS_HEIGHT;
constexpr double CLOSE_GAP = 8;
constexpr double LABEL_GAP = 10;
constexpr double LABEL_WIDTH = 250;
constexpr double LABEL_HEIGHT = 44;
constexpr double LABEL_SIZE = 26;
constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;
constexpr std::uint32_t CAPTION_COLOR = 0x302921;

}  // namespace

minor_update::minor_update() : popup(true, true) { set_removed_when_hidden(); }

minor_update::~minor_update() = default;

void minor_update::init() {
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void minor_update::init_contents() {
    init_group();
    // The callbacks hold the popup weakly: it owns the buttons that own them, so a strong pointer
    // would form a cycle and keep it alive.
    std::weak_ptr<minor_update> me = self<minor_update>();
    img_layer_ = gpu_util::init_img(group_, atlas_, TEXTURE_LAYER, PICTURE_X, PICTURE_Y);
    btn_close_ = gpu_util::init_btn_using_texture(group_, gpu_util::common_texture(TEXTURE_CLOSE), nullptr,
                                                  [me](rt::event&) {
                                                      if (auto self = me.lock()) self->on_close();
                                                  });
    set_back_button(btn_close_);
    // The right edge meets the picture's at 27 + 515 = 542, and the bottom edge stays 8 above it.
    // A button 50 high gets y = 67 - 50 - 8 = 9.
    if (btn_close_)
        btn_close_->set_position(PICTURE_X + PICTURE_WIDTH - btn_close_->width(), PICTURE_Y - btn_close_->height() - CLOSE_GAP);

    btn_update_ = gpu_util::init_btn_type8(
        group_, 0, 0, logic::lang::text_of(logic::lang::lang_enum::TXT_UPDATE),
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_update();
        },
        CAPTION_COLOR);
    // Right-aligned with the picture and centred in the control row: a button 61 high gets y = 717
    // + (81 - 61) / 2 = 727.
    if (btn_update_)
        btn_update_->set_position(PICTURE_X + PICTURE_WIDTH - btn_update_->width(),
                                  CONTROLS_Y + (CONTROLS_HEIGHT - btn_update_->height()) / 2);
    init_not_today(CONTROLS_Y);
    complete_init();
}

void minor_update::init_not_today(double in_y) {
    std::weak_ptr<minor_update> me = self<minor_update>();
    const auto slot = atlas_ ? atlas_->get_texture(TEXTURE_SLOT) : nullptr;
    check_not_today_ = gpu_util::init_btn_using_texture(group_, slot, nullptr, [me](rt::event&) {
        // The locked pointer also keeps the popup alive to the end of the tap, since ticking the
        // box hides it.
        auto self = me.lock();
        if (!self) return;
        self->toggle_not_today();
        press(nullptr);
    });
    // Without a slot the label's height stands in, so the tick still has a row to be centred in:
    // 717 + (81 - 44) / 2 = 735.5.
    const double box_height = check_not_today_ ? check_not_today_->height() : LABEL_HEIGHT;
    const double box_y = in_y + (CONTROLS_HEIGHT - box_height) / 2;
    if (check_not_today_) check_not_today_->set_position(PICTURE_X, box_y);
    img_tick_ = gpu_util::init_img_using_texture(group_, gpu_util::common_texture(TEXTURE_TICK), PICTURE_X, box_y);
    if (img_tick_) {
        // Centred on the slot; touches go to the slot beneath it.
        img_tick_->set_position(PICTURE_X + (check_not_today_ ? (check_not_today_->width() - img_tick_->width()) / 2 : 0),
                                box_y + (box_height - img_tick_->height()) / 2);
        img_tick_->set_visible(false);
    }
    // The label follows the slot: one 45 wide puts it at 27 + 45 + 10 = 82, and with no slot it
    // starts at 37.
    const double label_x = PICTURE_X + (check_not_today_ ? check_not_today_->width() : 0) + LABEL_GAP;
    txt_not_today_ = gpu_util::init_text(group_, label_x, in_y + (CONTROLS_HEIGHT - LABEL_HEIGHT) / 2, LABEL_WIDTH,
                                         LABEL_HEIGHT, LABEL_SIZE, LABEL_COLOR,
                                         common_lib::font::font_finder::getInstance().string_font_gpu(),
                                         rt::h_align::left, rt::v_align::center);
    txt_not_today_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_NOT_SHOW_TODAY));
    // The label takes touches so that a tap on the words works like a tap on the slot. Only the
    // ended phase counts, so one tap toggles once.
    txt_not_today_->set_touchable(true);
    text_touch_listener_ = txt_not_today_->add_listener(rt::display_events::TOUCH, [me](rt::event& in_event) {
        auto self = me.lock();
        if (self && rt::get_touch(in_event, self->txt_not_today_.get(), rt::touch_phase::ended)) self->toggle_not_today();
    });
}

// The size comes from constants alone, so a picture that arrives late or not at all does not shift
// the layout.
bool minor_update::set_group_rect() {
    group_width_ = WIDTH;
    group_height_ = HEIGHT;
    return true;
}

bool minor_update::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    // Starts unticked: a tick left from an earlier showing would make the next hide save the
    // choice again.
    set_not_today(false);
    load_picture();
    return true;
}

void minor_update::load_picture() {
    std::weak_ptr<minor_update> me = self<minor_update>();
    // The load may finish after the popup is gone; the weak pointer then turns the callback into
    // nothing.
    common_lib::file_loader::file_loader::getInstance().load_img(
        conf::cdnurl() + logic::enums::IMG_BASE_PATH + PICTURE, [me](const std::string&, const rt::bitmap& in_bitmap) {
            if (auto self = me.lock()) self->on_picture(in_bitmap);
        });
}

// A picture that does not load leaves its place empty; the buttons still work.
void minor_update::on_picture(const rt::bitmap& in_bitmap) {
    if (in_bitmap.empty() || !group_) return;
    auto texture = rt::texture::from_bitmap(in_bitmap);
    if (!texture) return;
    // A further load only swaps the texture, so the image keeps its one touch listener.
    if (img_) {
        img_->set_texture(texture);
        img_->set_visible(true);
        return;
    }
    // Above the backing panel, below the controls.
    img_ = gpu_util::init_img_using_texture(group_, texture, PICTURE_X, PICTURE_Y, group_->child_index(img_layer_.get()) + 1);
    if (!img_) return;
    // Whatever size the bitmap has, it is stretched to the 515 x 634 place the layout keeps for
    // it.
    img_->set_width(PICTURE_WIDTH);
    img_->set_height(PICTURE_HEIGHT);
    img_->set_touchable(true);
    std::weak_ptr<minor_update> me = self<minor_update>();
    picture_touch_listener_ = img_->add_listener(rt::display_events::TOUCH, [me](rt::event& in_event) {
        auto self = me.lock();
        if (self && rt::get_touch(in_event, self->img_.get(), rt::touch_phase::ended)) self->open_store();
    });
}

void minor_update::open_store() const {
    logic::game::game_manager::getInstance().show_webpage(logic::enums::market_url());
}

// Reads did_click_ without setting it, so the button can open the store repeatedly until hide sets
// the flag.
void minor_update::on_update() {
    if (did_click_) return;
    open_store();
    press(btn_update_ ? btn_update_->btn() : nullptr);
}

void minor_update::on_close() { close_by(btn_close_); }

// Without a tick image this is false, and hide then saves nothing.
bool minor_update::is_not_today_checked() const { return img_tick_ && img_tick_->visible(); }

// Shared by the slot and the label. Ticking closes the popup through hide, which does the saving,
// so nothing is saved here.
void minor_update::toggle_not_today() {
    if (did_click_) return;
    set_not_today(!is_not_today_checked());
    // A ticked box has said all there is to say.
    if (is_not_today_checked()) hide();
}

void minor_update::set_not_today(bool in_checked) {
    if (img_tick_) img_tick_->set_visible(in_checked);
}

// The tick is read here rather than in the tap handlers, so a ticked choice is saved on whichever
// path calls hide. The flag is set before the base hide, which keeps the update button and the box
// from acting during the tween.
bool minor_update::hide(bool in_use_tween) {
    if (is_not_today_checked()) logic::game::save_data::getInstance().set_show_minor_update_popup();
    // Nothing acts any more while it goes.
    did_click_ = true;
    return popup::hide(in_use_tween);
}

// The event goes out whether or not the box was ticked, after the base has done its own part.
void minor_update::onHide() {
    popup::onHide();
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ);
}

bool minor_update::clear() {
    // The listeners go first, while the label and picture they are attached to still exist.
    text_touch_listener_.reset();
    picture_touch_listener_.reset();
    img_layer_ = gpu_util::clear_img(img_layer_, false);
    img_ = gpu_util::clear_img(img_);
    img_tick_ = gpu_util::clear_img(img_tick_, false);
    txt_not_today_ = gpu_util::clear_text(txt_not_today_);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    check_not_today_ = gpu_util::clear_btn(check_not_today_);
    btn_update_ = gpu_util::clear_text_btn(btn_update_);
    return popup::clear();
}

}  // namespace ui::popups::minor_update
