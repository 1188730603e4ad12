/*
 * Draws one row of the message list from a row_record and turns taps on its buttons into requests
 * to the managers. set_info stores the record and builds the widgets once; drawing comes later,
 * through refresh, which hides everything and then shows either the message look or the request
 * look. The tap handlers read the same stored record, so a blanked row sends nothing. reset
 * empties the row for reuse, while clear takes its widgets apart.
 */
#include "ui/popups/message/item.h"

#include <string>
#include <vector>

#include "common_lib/font/font_finder.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/friend/friend_connect_manager.h"
#include "logic/friend/friend_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_enum.h"
#include "logic/message/message_manager.h"
#include "logic/reward/reward_info_manager.h"
#include "logic/user/nickname.h"
#include "logic/util/util.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popups/common/question.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/user_pic/user_pic.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::message {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using logic::lang::text_of;
using logic::message::data::message_data;
using logic::message::data::message_friend_request_data;

constexpr double PIC_X = 14;
constexpr double PIC_Y = 12;
constexpr double PIC_SIZE = 80;
// The picture ends at 14 + 80 = 94, which leaves a gap of 14 before the text. The text column ends
// at 108 + 240 = 348, 8 short of the take button at 356.
constexpr double TEXT_X = 108;
constexpr double TEXT_WIDTH = 240;
constexpr double NAME_Y = 12;
constexpr double NAME_HEIGHT = 30;
constexpr double NAME_SIZE = 24;
// Directly under the name line, 12 + 30 = 42; with its height of 56 the description ends at 98,
// inside the row's 108.
constexpr double DESC_Y = 42;
constexpr double DESC_HEIGHT = 56;
constexpr double DESC_SIZE = 20;
constexpr double REQUEST_NAME_Y = 34;
constexpr double TAKE_X = 356;
constexpr double TAKE_Y = 14;
constexpr double TAKE_LABEL_SIZE = 24;
constexpr double REWARD_SIZE = 34;
constexpr double ACCEPT_X = 262;
constexpr double DENY_X = 380;
constexpr double ANSWER_Y = 20;
constexpr double ANSWER_LABEL_SIZE = 24;
constexpr double ANSWER_LABEL_Y = 14;
constexpr double ANSWER_LABEL_HEIGHT = 32;
constexpr std::uint32_t NAME_COLOR = 0x452A16;
constexpr std::uint32_t DESC_COLOR = 0x6B4A30;
constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;
constexpr std::uint32_t COUNT_COLOR = 0xFFF3C4;

// The press tween and the button sound of every row button.
void press(const std::shared_ptr<rt::display_object>& in_button) {
    if (in_button) ui::tween::tween_button_manager::getInstance().add(in_button);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
}

bool is_admin_pic_popo(std::uint32_t in_type) { return 3 == in_type || 12 == in_type; }

// Returns null when the atlas or the picture is missing, so callers test the result before placing
// the button. The label box takes the picture's width, and the button starts at 0, 0 until the
// caller moves it.
std::shared_ptr<util::gpu::text_button> make_button(const std::shared_ptr<rt::container>& in_layer,
                                                    const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                    const char* in_texture, const std::string& in_label,
                                                    double in_label_y, double in_label_height, double in_size,
                                                    util::gpu::button::click_fn in_click) {
    const auto texture = in_atlas ? in_atlas->get_texture(in_texture) : nullptr;
    if (!texture) return nullptr;
    return gpu_util::init_text_btn(in_layer, texture, std::move(in_click), in_label, 0, 0, 0, in_label_y,
                                   texture->width(), in_label_height, static_cast<unsigned>(in_size), LABEL_COLOR);
}
}  // namespace

void item::init() {
    // set_info calls this for every record, so an existing layer means the widgets are there and
    // must not be built twice.
    if (layer_) return;
    layer_ = std::make_shared<rt::container>();
    const std::string font = common_lib::font::font_finder::getInstance().string_font_gpu();
    img_slot_ = gpu_util::init_img(layer_, atlas_, "slot");
    txt_name_ = gpu_util::init_text(layer_, TEXT_X, NAME_Y, TEXT_WIDTH, NAME_HEIGHT, NAME_SIZE, NAME_COLOR, font);
    txt_desc_ = gpu_util::init_text(layer_, TEXT_X, DESC_Y, TEXT_WIDTH, DESC_HEIGHT, DESC_SIZE, DESC_COLOR, font);
    // The row owns these buttons, so a strong pointer in their callbacks would form a cycle and
    // keep the row alive. weak_from_this also needs the row to be held by a shared_ptr already,
    // which is why this cannot run in the constructor.
    std::weak_ptr<item> me = weak_from_this();
    btn_take_ = make_button(layer_, atlas_, "btn_receive", text_of(lang_enum::TXT_RECEIVE), 6, 30, TAKE_LABEL_SIZE,
                            [me](rt::event&) {
                                if (auto self = me.lock()) self->on_take();
                            });
    // The reward picture and the count exist only together with the take button; draw_message
    // relies on this and tests just the button before using all three.
    if (btn_take_) {
        btn_take_->set_position(TAKE_X, TAKE_Y);
        reward_pic_ = std::make_shared<ui::user_pic::user_pic>(false);
        reward_pic_->set_position(14, 36);
        reward_pic_->set_scale(REWARD_SIZE / ui::user_pic::user_pic::PIC_SIZE);
        reward_pic_->set_touchable(false);
        btn_take_->add_child(reward_pic_);
        // Starting at 50 and 56 narrower than the button, the count leaves 6 free at the right
        // edge.
        txt_count_ = gpu_util::init_text(btn_take_, 50, 38, btn_take_->width() - 56, 30, 22, COUNT_COLOR, font);
        // Light on the lit take button: its deepened rim keeps the count read.
        ui::util::gpu::caption_rim::apply(*txt_count_, ui::util::gpu::caption_rim::face_of(btn_take_->btn() ? btn_take_->btn()->up_texture() : nullptr));
    }
    btn_accept_ = make_button(layer_, atlas_, "btn_accept", text_of(lang_enum::TXT_ACCEPT), ANSWER_LABEL_Y, ANSWER_LABEL_HEIGHT, ANSWER_LABEL_SIZE,
                              [me](rt::event&) {
                                  if (auto self = me.lock()) self->on_accept();
                              });
    if (btn_accept_) btn_accept_->set_position(ACCEPT_X, ANSWER_Y);
    btn_deny_ = make_button(layer_, atlas_, "btn_deny", text_of(lang_enum::TXT_DENY), ANSWER_LABEL_Y, ANSWER_LABEL_HEIGHT, ANSWER_LABEL_SIZE,
                            [me](rt::event&) {
                                if (auto self = me.lock()) self->on_deny();
                            });
    if (btn_deny_) btn_deny_->set_position(DENY_X, ANSWER_Y);
}

// Accepts a record only when exactly one of message and request is set: the two has_value results
// are equal when both or neither are there. A refused payload leaves the former record in place.
bool item::set_info(const rt::payload& in_info) {
    if (rt::payload::kind::object != in_info.type()) return false;
    const auto record = in_info.as_object<row_record>();
    if (!record || record->message.has_value() == record->request.has_value()) return false;
    record_ = *record;
    init();
    // Drawn when it gets a view: the list refreshes it then.
    return true;
}

// With no fling to ask, the row draws each time. During a fast fling it keeps its old look and
// returns false, so a later refresh has to bring it up to date.
bool item::refresh() {
    if (fling_ && fling_->is_strong_auto_move()) return false;
    return draw();
}

bool item::draw() {
    if (!layer_) return false;
    // Rows are reused, so the last record's widgets are hidden first and each look shows just what
    // it needs. An empty record therefore leaves them all hidden. The picture is not in this list;
    // show_pic handles it.
    for (const auto& hidden : {std::static_pointer_cast<rt::display_object>(btn_take_),
                               std::static_pointer_cast<rt::display_object>(btn_accept_),
                               std::static_pointer_cast<rt::display_object>(btn_deny_),
                               std::static_pointer_cast<rt::display_object>(txt_name_),
                               std::static_pointer_cast<rt::display_object>(txt_desc_)})
        if (hidden) hidden->set_visible(false);
    if (record_.message) draw_message(*record_.message);
    if (record_.request) draw_request(*record_.request);
    return true;
}

// The image is made on the first texture that arrives and kept afterwards; a null texture only
// hides it. The size is set again after each change of texture, so art of any size fills the same
// 80 by 80 square.
void item::show_pic(const std::shared_ptr<rt::texture>& in_texture) {
    if (!img_pic_ && in_texture && layer_) img_pic_ = gpu_util::init_img_using_texture(layer_, in_texture, PIC_X, PIC_Y);
    if (!img_pic_) return;
    img_pic_->set_texture(in_texture);
    img_pic_->set_visible(in_texture != nullptr);
    if (!in_texture) return;
    img_pic_->set_width(PIC_SIZE);
    img_pic_->set_height(PIC_SIZE);
}

void item::draw_message(const message_data& in_message) {
    using logic::message::message_enum;
    const auto& rewards = logic::reward::reward_info_manager::getInstance();
    // Set up before the sender is looked up, so a message whose sender is no longer found among
    // the friends can still be taken.
    if (btn_take_) {
        btn_take_->set_visible(true);
        txt_count_->set_text("x" + std::to_string(in_message.count()));
        // An icon that has no address or fails to load leaves its place empty.
        const std::string icon = rewards.get_file_path(in_message.type());
        if (icon.empty() || !reward_pic_->set_pic_using_url(icon)) reward_pic_->reset();
    }
    const std::string& sender = in_message.sender();
    std::string display_name;
    if (message_enum::is_admin(sender)) {
        const char* pic = "pic_roni";
        std::int32_t name_id = lang_enum::TXT_RONI;
        // The sender is tested before the type: a survival message shows devu even if its type is
        // 3 or 12. Other admin senders show popo for those two types and roni for the rest.
        if (sender == message_enum::SENDER_ADMIN_SURVIVAL) {
            pic = "pic_devu";
            name_id = lang_enum::TXT_DEVU;
        } else if (is_admin_pic_popo(in_message.type())) {
            pic = "pic_popo";
            name_id = lang_enum::TXT_POPO;
        }
        show_pic(atlas_ ? atlas_->get_texture(pic) : nullptr);
        display_name = text_of(name_id);
    } else {
        const logic::friend_::friend_data* from = logic::friend_::friend_manager::getInstance().get_friend(sender);
        // For an unknown sender the name and description stay hidden, as draw left them, and the
        // picture is hidden too.
        if (!from) {
            show_pic(nullptr);
            return;
        }
        show_pic(logic::dress_room::full_set::full_set_manager::getInstance().get_face_texture(from->full_set_index()));
        display_name = logic::user::nickname::shown(from->name(), from->uid());
    }
    const std::string reward = rewards.get_name(in_message.type());
    // The shortened name is meant for the sentence only; the name line above it gets the full one.
    const std::string reduced = logic::util::util::set_reduce_str(display_name);
    // Starts from the plain gift text with the shortened name and the reward, and each branch
    // changes what differs. Hearts pass no values and the attendance, sorry, package and coupon
    // texts pass the reward alone. An event keeps the gift text but passes the full name, and a
    // friend's gift changes the text but keeps both values. The values must match the places in
    // the chosen text, in order.
    std::int32_t text_id = lang_enum::TXT_MSG_GIFT;
    std::vector<std::string> values{reduced, reward};
    if (sender == message_enum::SENDER_ADMIN_HEART) {
        text_id = lang_enum::TXT_MSG_HEART;
        values.clear();
    } else if (sender == message_enum::SENDER_ADMIN_ATTENDANCE) {
        text_id = lang_enum::TXT_MSG_ATTENDANCE_GIFT;
        values = {reward};
    } else if (sender == message_enum::SENDER_ADMIN_SORRY) {
        text_id = lang_enum::TXT_MSG_MAINTENANCE_REWARD;
        values = {reward};
    } else if (sender == message_enum::SENDER_ADMIN_PACKAGE) {
        text_id = lang_enum::TXT_MSG_PACKAGE_ITEM;
        values = {reward};
    } else if (sender == message_enum::SENDER_ADMIN_COUPON) {
        text_id = lang_enum::TXT_MSG_COUPON_GIFT;
        values = {reward};
    } else if (sender == message_enum::SENDER_ADMIN_EVENT) {
        values = {display_name, reward};
    } else if (!message_enum::is_admin(sender)) {
        text_id = lang_enum::TXT_MSG_GIFT_FROM;
    }
    txt_name_->set_text(display_name);
    txt_name_->set_visible(true);
    txt_desc_->set_text(logic::lang::lang_format::fill(text_of(text_id), values));
    txt_desc_->set_visible(true);
}

// A request shows the sender's face and shortened uid with the two answer buttons; the description
// and the take button stay hidden from draw.
void item::draw_request(const message_friend_request_data& in_request) {
    show_pic(logic::dress_room::full_set::full_set_manager::getInstance().get_face_texture(in_request.full_set_index()));
    txt_name_->set_text(logic::util::util::set_reduce_str(in_request.uid()));
    txt_name_->set_y(REQUEST_NAME_Y);
    txt_name_->set_visible(true);
    if (btn_accept_) btn_accept_->set_visible(true);
    if (btn_deny_) btn_deny_->set_visible(true);
}

// The gate is asked anew at every tap: a stage cleared meanwhile opens it.
void item::on_take() {
    press(btn_take_);
    if (!record_.message) return;
    // Copied because record_ is overwritten whenever the list gives this row another record or
    // resets it; the calls below keep working on the message that was tapped.
    const message_data message = *record_.message;
    if (!logic::message::message_manager::getInstance().check_enable_take(message.type())) return;
    logic::message::connect_manager::getInstance().send_take_message_req(message.index(), message.sender());
}

// The row stays until the server says the two are friends: the connect
// manager removes it then, and a refusal (a full friend list here, or the
// server's no) leaves the request to be accepted later.
void item::on_accept() {
    press(btn_accept_);
    if (!record_.request) return;
    // A copy for the same reason as in on_take: the request must outlast a change of record_.
    const message_friend_request_data request = *record_.request;
    logic::friend_::friend_connect_manager::getInstance().send_friend_request_accept_req(request.uid(), request.name());
}

void item::on_deny() {
    press(btn_deny_);
    if (!record_.request) return;
    // The question may be answered after this row has been reused or destroyed, so the callback
    // holds its own uid and touches nothing of the row.
    const std::string uid = record_.request->uid();
    ui::popups::common::show_question(
        logic::lang::lang_format::fill(text_of(lang_enum::TXT_FRIEND_REQUEST_DENY),
                                       {logic::util::util::set_reduce_str(uid)}),
        [uid] {
            logic::friend_::friend_connect_manager::getInstance().send_friend_request_deny_req(uid);
            // Unlike accepting, denying drops the local request right after sending, without
            // waiting for the server's answer.
            logic::friend_::friend_manager::getInstance().remove_request_data(uid, true);
        });
}

bool item::reset() {
    // Emptied before draw, which then finds neither a message nor a request and only hides. The
    // picture needs its own call, since draw does not touch it.
    record_ = {};
    // A row leaving its view blanks itself even during a fling.
    draw();
    show_pic(nullptr);
    return list_item::reset();
}

bool item::clear() {
    img_slot_ = gpu_util::clear_img(img_slot_, false);
    img_pic_ = gpu_util::clear_img(img_pic_, false);
    // The reward picture and the count are children of the take button, so they are released
    // before it. The base class comes last, after the row's own widgets.
    if (reward_pic_) reward_pic_->clear();
    reward_pic_ = gpu_util::clear_sprite(reward_pic_);
    txt_name_ = gpu_util::clear_text(txt_name_);
    txt_desc_ = gpu_util::clear_text(txt_desc_);
    txt_count_ = gpu_util::clear_text(txt_count_);
    btn_take_ = gpu_util::clear_text_btn(btn_take_);
    btn_accept_ = gpu_util::clear_text_btn(btn_accept_);
    btn_deny_ = gpu_util::clear_text_btn(btn_deny_);
    return list_item::clear();
}

}  // namespace ui::popups::message
