/*
 * Lets the player write a message to the operators and sends it to the server. The panel is built
 * from the atlas, while the text entry is a separate object on the popup layer, placed by hand
 * over the panel and shown only once the pop-in has ended. Confirm first starts a network check;
 * its result either sends the text or shows an error and allows another try. The server's answer
 * closes the popup and opens a thank-you message. Hiding and clearing both drop the cover and stop
 * the network check, so neither acts on an entry that is going away.
 */
#include "ui/popups/customer_center/customer_center.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/layer/layer_manager.h"
#include "logic/Session.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/http_connect.h"
#include "logic/user/user_data.h"
#include "runtime/display/touch.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/popups/customer_center/customer_contacts.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::customer_center {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

constexpr const char* TEXTURE_CLOSE = "btn_close";
constexpr const char* TEXTURE_TOP = "layer_top";
// The top panel's picture is 100 by 100 and stretches its middle 40 by 40.
constexpr double TOP_GRID_LEFT = 30, TOP_GRID_TOP = 30, TOP_GRID_RIGHT = 70, TOP_GRID_BOTTOM = 70;

constexpr double TITLE_Y = 22, TITLE_HEIGHT = 52, TITLE_SIZE = 40;
constexpr std::uint32_t TITLE_COLOR = 0xFFF3C4;
constexpr double CLOSE_MARGIN = 12;
constexpr double LAYER_WIDTH = 615, LAYER_HEIGHT = 380, LAYER_Y = 106;
constexpr double TOP_WIDTH = 580, TOP_HEIGHT = 208;
// Where the entry lies in the group, over the top panel.
constexpr double MESSAGE_X = 47, MESSAGE_Y = 143;
constexpr double MESSAGE_WIDTH = 565;
constexpr double MESSAGE_FONT_SIZE = 20;
constexpr double LINE_SPACING = 1.3;
constexpr std::uint32_t MESSAGE_COLOR = 0x451A16;
constexpr double HELP_X = 48, HELP_Y = 342, HELP_PITCH = 34, HELP_WIDTH = 560, HELP_HEIGHT = 32, HELP_SIZE = 22;
constexpr std::uint32_t HELP_COLOR = 0x6B4226;
constexpr double BUTTON_GAP = 16;
// Must stay equal to common_popup::BTN_CONFIRM, since the message popup picks its button by this
// number and shows the OK button for a number it does not know.
constexpr unsigned BUTTON_CONFIRM = 2;

using logic::lang::text_of;
std::string body_font() { return common_lib::font::font_finder::getInstance().string_font_gpu(); }
}  // namespace

customer_center::customer_center() : popup(true, true, 0.5) { set_removed_when_hidden(); }

customer_center::~customer_center() = default;

void customer_center::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void customer_center::init_contents() {
    init_group();
    img_bg_ = gpu_util::init_img(group_, atlas_, "bg");
    // Without a background picture the layout still gets a usable width, 615 + 2 * 12 = 639.
    const double width = img_bg_ ? img_bg_->width() : LAYER_WIDTH + 2 * CLOSE_MARGIN;
    const double layer_x = (width - LAYER_WIDTH) / 2;
    img_layer_ = gpu_util::init_scale9_img_type3(group_, layer_x, LAYER_Y, LAYER_WIDTH, LAYER_HEIGHT);
    const auto top = atlas_ ? atlas_->get_texture(TEXTURE_TOP) : nullptr;
    // The top panel keeps the same margin above as at its sides, (615 - 580) / 2 = 17.5, so its y
    // is 106 + 17.5 = 123.5.
    img_layer_top_ = gpu_util::init_scale9_img(group_, top, (width - TOP_WIDTH) / 2, LAYER_Y + (LAYER_WIDTH - TOP_WIDTH) / 2,
                                               TOP_WIDTH, TOP_HEIGHT, TOP_GRID_LEFT, TOP_GRID_TOP, TOP_GRID_RIGHT,
                                               TOP_GRID_BOTTOM);
    // The listeners hold the popup weakly: a strong pointer would make the popup own itself
    // through its own children and never be freed.
    std::weak_ptr<customer_center> me = self<customer_center>();
    if (img_layer_top_) {
        img_layer_top_->set_touchable(true);
        top_touch_listener_ = img_layer_top_->add_listener(rt::display_events::TOUCH, [me](rt::event& in_event) {
            if (auto self = me.lock()) self->on_top_panel_touch(in_event);
        });
    }
    txt_title_ = gpu_util::init_text(group_, 0, TITLE_Y, width, TITLE_HEIGHT, TITLE_SIZE, TITLE_COLOR,
                                     common_lib::font::font_finder::getInstance().title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(TITLE);
    for (std::size_t i = 0; i < txt_help_.size(); ++i) {
        // Rows step down by the pitch: 342, 376, 410 and so on. LINES needs at least as many
        // entries as txt_help_, since the index is not checked.
        txt_help_[i] = gpu_util::init_text(group_, HELP_X, HELP_Y + HELP_PITCH * static_cast<double>(i), HELP_WIDTH,
                                           HELP_HEIGHT, HELP_SIZE, HELP_COLOR, body_font());
        txt_help_[i]->set_text(customer_contacts::LINES[i]);
    }
    btn_close_ = gpu_util::init_btn(
        group_, atlas_, TEXTURE_CLOSE, "",
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_close();
        },
        0, 0, true);
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() - CLOSE_MARGIN, CLOSE_MARGIN);
    set_back_button(btn_close_);
    init_confirm_button(width);
    complete_init();
}

// The type-6 text button, centred under the layer.
void customer_center::init_confirm_button(double in_width) {
    std::weak_ptr<customer_center> me = self<customer_center>();
    // The button's top is 106 + 380 + 16 = 502. Its x is set afterwards, because the width is
    // known only once the button exists.
    btn_confirm_ = gpu_util::init_btn_type6(group_, 0, LAYER_Y + LAYER_HEIGHT + BUTTON_GAP, text_of(lang_enum::TXT_CONFIRM),
                                            [me](rt::event&) {
                                                if (auto self = me.lock()) self->on_confirm();
                                            });
    if (btn_confirm_) btn_confirm_->set_x((in_width - btn_confirm_->width()) / 2);
}

void customer_center::complete_init() {
    popup::complete_init();
    // Placed from the group's final, centred position.
    init_text_write();
}

// The classic layers are scaled to the screen like the GPU ones, so the
// entry is placed and sized in design units.
void customer_center::init_text_write() {
    // The height follows the font: 20 * 1.3 = 26 for each of the MESSAGE_LINES lines.
    txt_write_ = std::make_shared<rt::text_input>(MESSAGE_WIDTH, MESSAGE_FONT_SIZE * LINE_SPACING * MESSAGE_LINES);
    txt_write_->set_multiline(true);
    txt_write_->set_font_name(body_font());
    txt_write_->set_font_size(MESSAGE_FONT_SIZE);
    txt_write_->set_color(MESSAGE_COLOR);
    txt_write_->set_max_chars(0);
    // Stays hidden until onShow, as it would otherwise stand on the screen before its panel does.
    txt_write_->hide();
    double x = MESSAGE_X;
    double y = MESSAGE_Y;
    // The entry is not a child of the group, so the offsets of the group and of each ancestor are
    // added up. A group at (10, 20) whose ancestors are all at zero puts the entry at (57, 163). A
    // group moved later does not take the entry along.
    for (const rt::display_object* node = group_.get(); node; node = node->parent()) {
        x += node->x();
        y += node->y();
    }
    txt_write_->set_position(x, y);
    common_lib::layer::layer_manager::getInstance()->add_obj(common_lib::layer::layer_enum::LAYER_POPUP, txt_write_);
}

void customer_center::on_top_panel_touch(rt::event& in_event) {
    // The panel picture lies under the entry's area, so a touch that begins on it puts the cursor
    // in the entry.
    if (txt_write_ && rt::get_touch(in_event, img_layer_top_.get(), rt::touch_phase::began)) txt_write_->focus();
}

bool customer_center::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    // A tap outside must not close the popup and lose what has been typed.
    remove_click_event();
    // The cover lives for one show: made here, switched on in onShow and dropped in hide or clear.
    if (group_) cover_ = std::make_unique<register_::text_input_cover>(txt_write_, *group_);
    std::weak_ptr<customer_center> me = self<customer_center>();
    // Only registers for the result; the check itself starts in on_confirm.
    network_.listen([me](bool in_is_connected) {
        if (auto self = me.lock()) self->on_network_result(in_is_connected);
    });
    return true;
}

// The entry does not follow the pop-in, so it appears once the pop-in ends.
void customer_center::onShow() {
    if (cover_) cover_->set_wanted(true);
}

bool customer_center::hide(bool in_use_tween) {
    // When the base class refuses to hide, the cover, the network check and the entry stay as they
    // are, so the popup remains usable.
    if (!popup::hide(in_use_tween)) return false;
    // The cover goes first, so no covering popup brings the entry back.
    cover_.reset();
    network_.stop();
    if (txt_write_) txt_write_->hide();
    return true;
}

void customer_center::on_close() { close_by(btn_close_); }

void customer_center::on_confirm() {
    // Lets one press through at a time; on_network_result opens the way again after a failure.
    if (!act_once()) return;
    press(nullptr);
    network_.start();
}

void customer_center::on_network_result(bool in_is_connected) {
    // The text is read when the result arrives, not at the press, so changes made during the check
    // are included. An empty entry is treated like a lost connection and gets the same error
    // popup.
    const std::string text = txt_write_ ? txt_write_->text() : std::string();
    if (!in_is_connected || text.empty()) {
        // Takes back the press made in on_confirm; without this the player could not confirm a
        // second time. The typed text stays in the entry.
        did_click_ = false;
        logic::Session::getInstance().show_error_popup();
        return;
    }
    send_message(text);
}

// Forced: the operators read messages from offline players too.
void customer_center::send_message(const std::string& in_text) {
    rt::http_form fields;
    fields.add("uid", logic::user::user_data::getInstance().uid());
    fields.add("str", in_text);
    // An answer that arrives after the popup has been destroyed finds nothing to lock and is
    // dropped, without a thank-you message.
    std::weak_ptr<customer_center> me = self<customer_center>();
    logic::network::http_connect::getInstance().send(
        logic::network::PacketIDManager::PACKET_CUSTOMER_MSG_SAVE_REQ, std::move(fields),
        [me](const std::vector<std::string>&) {
            if (auto self = me.lock()) self->on_answer();
        },
        true, true);
}

// What the server answers is not read: the message has arrived.
void customer_center::on_answer() {
    // Closing comes before the thank-you message, and hide also stops the network check that led
    // here.
    hide();
    ui::popup::gpu::popup_manager::getInstance().show_common_popup(
        THANKS, {std::make_shared<common::common_popup_btn_data>(BUTTON_CONFIRM, nullptr)});
}

bool customer_center::clear() {
    // The cover, the check and the touch listener go before the objects they work on.
    cover_.reset();
    network_.stop();
    top_touch_listener_.reset();
    if (txt_write_) {
        txt_write_->hide();
        // Clearing the group would not reach the entry, which hangs on the popup layer, so it is
        // taken off here.
        txt_write_->remove_from_parent();
        txt_write_ = nullptr;
    }
    img_layer_ = gpu_util::clear_scale9_img(img_layer_);
    img_layer_top_ = gpu_util::clear_scale9_img(img_layer_top_);
    txt_title_ = gpu_util::clear_text(txt_title_);
    for (auto& line : txt_help_) line = gpu_util::clear_text(line);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    btn_confirm_ = gpu_util::clear_text_btn(btn_confirm_);
    return popup::clear();
}

}  // namespace ui::popups::customer_center
