/*
 * Provides a stretchable text button and a variant that adds a ruby and a cost. The base init
 * makes the label and hands it to the scale-9 button; the variant runs that first, then narrows
 * the label to make room for its own pieces. The setters skip pieces that do not exist, so text,
 * font or cost set before init is lost.
 */
#include "ui/popups/chapter_book/btn_enter.h"

#include <cmath>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::chapter_book {

namespace {
using ui::util::gpu::util;
constexpr double GRID = 30;
constexpr double RUBY_SIZE = 46;
constexpr std::uint32_t WHITE = 0xFFFFFF;

std::shared_ptr<rt::text_field> make_label(double in_x, double in_width, std::uint32_t in_color, double in_size,
                                           rt::h_align in_align) {
    // The label has no parent yet; the caller attaches it. Being 6 shorter than the button, it
    // centres its text 3 above the button's middle, which the ruby matches with its own - 3.
    return util::init_text(nullptr, in_x, 0, in_width, btn_enter::HEIGHT - 6, in_size, in_color,
                           common_lib::font::font_finder::getInstance().title_font_gpu(), in_align, rt::v_align::center);
}
}  // namespace

btn_enter::btn_enter(std::shared_ptr<rt::texture> in_texture, click_fn in_on_click)
    : texture_(std::move(in_texture)), on_click_(std::move(in_on_click)) {}

btn_enter::~btn_enter() = default;

void btn_enter::init() {
    txt_ = make_label(0, WIDTH, WHITE, 34, rt::h_align::center);
    btn_ = util::init_scale9_btn(self<rt::container>(), texture_, nullptr, nullptr,
                                 [this](rt::event&) {
                                     // Tested at click time, so a button made without a callback
                                     // just does nothing.
                                     if (on_click_) on_click_();
                                 },
                                 0, 0, WIDTH, HEIGHT, GRID, GRID, 100 - GRID, HEIGHT - GRID, txt_);
}

void btn_enter::set_font_info(std::uint32_t in_color, double in_size) {
    if (!txt_) return;
    txt_->set_color(in_color);
    txt_->set_font_size(in_size);
}

void btn_enter::set_text(const std::string& in_text) {
    if (txt_) txt_->set_text(in_text);
}

bool btn_enter::clear() {
    // The button goes first because it was given txt_ as its label.
    btn_ = util::clear_scale9_btn(btn_);
    txt_ = util::clear_text(txt_);
    return true;
}

btn_enter_force::btn_enter_force(std::shared_ptr<rt::texture> in_texture, click_fn in_on_click)
    : btn_enter(std::move(in_texture), std::move(in_on_click)) {}

void btn_enter_force::init() {
    // Must come first: it creates txt_, which the lines below resize.
    btn_enter::init();
    if (txt_) {
        // The row is fitted by hand: label 14 to 164, ruby 162 to 208, cost 206 to 256. Widening
        // one piece means moving its neighbours.
        txt_->set_width(150);
        txt_->set_x(14);
        txt_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_ENTER_INSTANTLY));
        txt_->set_font_size(30);
    }
    using common_lib::image::image_manager;
    img_ruby_ = util::init_img_using_texture(
        self<rt::container>(), image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, "ruby"),
        162, (HEIGHT - RUBY_SIZE) / 2 - 3);
    if (img_ruby_) {
        img_ruby_->set_width(RUBY_SIZE);
        img_ruby_->set_height(RUBY_SIZE);
        img_ruby_->set_touchable(false);
    }
    txt_cost_ = make_label(206, 50, WHITE, 30, rt::h_align::left);
    if (txt_cost_) {
        txt_cost_->set_touchable(false);
        add_child(txt_cost_);
    }
}

void btn_enter_force::set_cost(double in_ruby) {
    // Fractions are dropped, not rounded: 12.9 shows as "x12".
    if (txt_cost_) txt_cost_->set_text("x" + std::to_string(static_cast<long long>(std::floor(in_ruby))));
}

bool btn_enter_force::clear() {
    // The variant releases its own pieces, then leaves the button and the label to the base.
    img_ruby_ = util::clear_img(img_ruby_, false);
    txt_cost_ = util::clear_text(txt_cost_);
    return btn_enter::clear();
}

}  // namespace ui::popups::chapter_book
