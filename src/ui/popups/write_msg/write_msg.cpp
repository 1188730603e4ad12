/*
 * Builds a popup around a single text entry and sends what was typed when the player confirms.
 * init names the atlas, init_contents builds the GPU pieces and init_field the entry, which goes
 * on the popup layer and not into the popup's own tree. The entry therefore follows none of the
 * popup's moves by itself: it is placed, shown, hidden and removed by hand as the popup passes
 * through show, onShow, hide and onHide. release_field is the one way out for the entry, reached
 * from onHide, clear and the destructor.
 */
#include "ui/popups/write_msg/write_msg.h"

#include <cmath>
#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/layer/layer_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_connect_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::write_msg {

namespace {
using logic::lang::lang_enum;
using logic::lang::text_of;
using gpu_util = ui::util::gpu::util;

constexpr std::uint32_t TITLE_COLOR = 0x6B4226, DESC_COLOR = 0x8A5A2B, WHITE = 0xFFFFFF;
constexpr double TITLE_Y = 30, DESC_Y = 96;
constexpr double INPUT_Y = 200, INPUT_PAD_X = 16;
constexpr double DECO_X = -30, DECO_Y = -40;
constexpr double BUTTON_BOTTOM_MARGIN = 34;
constexpr double CLOSE_INSET = 10;

// Multiplies the x scales from the node up to the root, so parents scaled 2 and 0.5 give 1. A null
// node gives 1, and so does a zero or negative product, because place_field divides by the result.
double pixels_per_unit(const rt::display_object* in_node) {
    double scale = 1;
    for (const rt::display_object* node = in_node; node; node = node->parent()) scale *= node->scale_x();
    return scale > 0 ? scale : 1;
}
}  // namespace

write_msg::write_msg() : popup(true, true, 0.5) { set_removed_when_hidden(); }

// The layer holds the entry, not this popup's tree, so the entry has to be taken off the layer
// here if neither onHide nor clear has done so.
write_msg::~write_msg() { release_field(); }

void write_msg::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void write_msg::init_contents() {
    init_group();
    // The button callbacks get a weak pointer: the popup owns the buttons, and a strong one would
    // make a cycle that keeps the popup alive.
    std::weak_ptr<write_msg> me = self<write_msg>();
    img_bg_ = gpu_util::init_img(group_, atlas_, "bg");
    // 500 by 460 stands in when the background picture is missing, so the rest can still be laid
    // out.
    const double width = img_bg_ ? img_bg_->width() : 500;
    const double height = img_bg_ ? img_bg_->height() : 460;
    img_deco_ = gpu_util::init_img_using_texture(group_, gpu_util::common_texture("etc/deco_bear"), DECO_X, DECO_Y);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = gpu_util::init_text(group_, 0, TITLE_Y, width, 50, 36, TITLE_COLOR, fonts.title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(text_of(lang_enum::TXT_WRITE_MSG));
    txt_desc_ = gpu_util::init_text(group_, 30, DESC_Y, width - 60, 80, 24, DESC_COLOR, fonts.string_font_gpu(),
                                    rt::h_align::center, rt::v_align::center);
    txt_desc_->set_text(text_of(lang_enum::TXT_WRITE_MSG_DESC));
    img_input_bg_ = gpu_util::init_img(group_, atlas_, "input_bg");
    if (img_input_bg_) img_input_bg_->set_position((width - img_input_bg_->width()) / 2, INPUT_Y);
    btn_confirm_ = gpu_util::init_btn(
        group_, atlas_, "btn", "",
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_confirm();
        },
        0, 0, true);
    if (btn_confirm_) {
        // Centred, with its lower edge 34 units above the popup's: in a popup 460 high a button 80
        // high gets y = 460 - 34 - 80 = 346.
        btn_confirm_->set_position((width - btn_confirm_->width()) / 2,
                                   height - BUTTON_BOTTOM_MARGIN - btn_confirm_->height());
        // The label is a child of the button, so it starts at 0, 0 and takes the button's full
        // size to be centred on it.
        txt_btn_ = gpu_util::init_text(btn_confirm_, 0, 0, btn_confirm_->width(), btn_confirm_->height(), 30, WHITE,
                                       fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
        txt_btn_->set_text(text_of(lang_enum::TXT_CONFIRM));
    }
    btn_close_ = gpu_util::init_btn_using_texture(
        group_, gpu_util::common_texture("btn/btn_close"), nullptr,
        [me](rt::event&) {
            if (auto self = me.lock()) self->close_by(self->btn_close_);
        },
        0, 0, true);
    // The button sticks out past the corner by 10 units each way: with a width of 500 and a button
    // 60 wide, x is 450, the right edge 510 and y -10.
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() + CLOSE_INSET, -CLOSE_INSET);
    set_back_button(btn_close_);
    init_field();
    complete_init();
}

void write_msg::init_field() {
    // The size of 1 by 1 only holds the place; place_field sets the real position, size and font
    // size before the entry is shown.
    txt_input_ = std::make_shared<rt::text_input>(1, 1);
    txt_input_->set_font_name(common_lib::font::font_finder::getInstance().string_font_gpu());
    txt_input_->set_color(WHITE);
    txt_input_->set_h_align(rt::h_align::left);
    txt_input_->set_multiline(false);
    txt_input_->set_max_chars(STR_LEN);
    txt_input_->hide();
    common_lib::layer::layer_manager::getInstance()->add_obj(common_lib::layer::layer_enum::LAYER_POPUP, txt_input_);
    // Weak, because the entry's own listener must not be what keeps the entry alive.
    std::weak_ptr<rt::text_input> field = txt_input_;
    key_listener_ = txt_input_->add_listener(rt::text_input_events::KEY_UP, [field](rt::event& in_event) {
        // Enter puts the keyboard away; nothing else answers a key.
        auto entry = field.lock();
        if (entry && rt::text_input::ENTER_KEY_CODE == in_event.data["key_code"].as_int()) entry->blur();
    });
}

void write_msg::place_field() {
    // Without a backdrop there is nothing to measure against, and the entry keeps the size it has.
    if (!txt_input_ || !img_input_bg_) return;
    // The entry lies outside the GPU tree: placed from the summed design
    // positions of its backdrop and its parents, in screen pixels, given in
    // the units of the classic layer (which is itself scaled).
    double x = img_input_bg_->x() + INPUT_PAD_X, y = img_input_bg_->y();
    // Each step turns a position in the node's units into its parent's: scale first, then add the
    // node's own position. A backdrop at x 50 starts at 66 with the padding; a parent at x 100
    // with scale 0.5 makes it 66 * 0.5 + 100 = 133.
    double scale = 1;
    for (const rt::display_object* node = img_input_bg_->parent(); node; node = node->parent()) {
        x = x * node->scale_x() + node->x();
        y = y * node->scale_y() + node->y();
        // Only the x scale is gathered, and it serves the height and the font too, so the parents
        // are expected to scale evenly both ways.
        scale *= node->scale_x();
    }
    // The layer will multiply by its own scale again, so screen pixels are divided by it first:
    // 266 pixels on a layer scaled 2 become 133 units.
    const double layer_scale = pixels_per_unit(txt_input_->parent());
    // Rounded down while still in screen pixels, so that the size on screen is whole: at scale
    // 0.7, 26 gives 18.2 and then 18. Rounding after the division would lose that.
    const double font_px = std::floor(FONT_SIZE * scale);
    txt_input_->set_position(x / layer_scale, y / layer_scale);
    // The padding comes off both sides: a backdrop 400 wide leaves 368 for the entry before
    // scaling.
    txt_input_->set_width((img_input_bg_->width() - 2 * INPUT_PAD_X) * scale / layer_scale);
    txt_input_->set_height(img_input_bg_->height() * scale / layer_scale);
    txt_input_->set_font_size(font_px / layer_scale);
}

bool write_msg::show(const rt::payload& in_obj) {
    // When the base class refuses, the entry keeps its text and visibility. Otherwise it starts
    // empty and stays hidden until onShow.
    if (!popup::show(in_obj)) return false;
    if (txt_input_) {
        txt_input_->set_text("");
        txt_input_->hide();
    }
    return true;
}

void write_msg::onShow() {
    // The entry cannot follow the tween: it shows once the popup stands.
    place_field();
    if (txt_input_) txt_input_->show();
}

void write_msg::on_confirm() {
    // Stops a second tap from sending the message twice, and a confirm after close from sending it
    // at all.
    if (!act_once()) return;
    press(nullptr);
    // The text is read before hide(), since hiding ends in onHide, which drops the entry. With no
    // entry an empty text is sent.
    logic::user::user_connect_manager::getInstance().send_update_input_msg_req(txt_input_ ? txt_input_->text() : "");
    hide();
}

bool write_msg::hide(bool in_use_tween) {
    if (!popup::hide(in_use_tween)) return false;
    // Hidden as soon as the hide is accepted, not when it has finished, because the entry would
    // stand still while the popup moves away. onHide removes it later.
    if (txt_input_) txt_input_->hide();
    return true;
}

void write_msg::onHide() {
    release_field();
    popup::onHide();
}

// Can be called repeatedly: once the entry is gone it returns early. The key listener goes first,
// and the entry must leave its layer before the pointer is dropped, as the layer would otherwise
// go on showing it.
void write_msg::release_field() {
    key_listener_.reset();
    if (!txt_input_) return;
    txt_input_->hide();
    txt_input_->remove_from_parent();
    txt_input_.reset();
}

bool write_msg::clear() {
    release_field();
    img_deco_ = gpu_util::clear_img(img_deco_);
    img_input_bg_ = gpu_util::clear_img(img_input_bg_);
    txt_title_ = gpu_util::clear_text(txt_title_);
    txt_desc_ = gpu_util::clear_text(txt_desc_);
    txt_btn_ = gpu_util::clear_text(txt_btn_);
    btn_confirm_ = gpu_util::clear_btn(btn_confirm_);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    // The group, the background picture and the atlas are not released here but left to the base
    // class, which comes last.
    return popup::clear();
}

}  // namespace ui::popups::write_msg
