/*
 * Lays a label, a ruby and a cost over one stretched button and passes its taps to the callback
 * given at construction. The constructor builds all the parts and ends by setting a cost of 0;
 * set_cost() later replaces the number and keeps it in cost_.
 */
#include "ui/popups/stage_pass/btn_pass.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::stage_pass {

namespace {
using ui::util::gpu::util;
// The button stretches the half-size type-6 art by its fixed edges.
constexpr const util::scale9_type& GRID = util::SCALE9_BTN_TYPE6;
constexpr double LABEL_X = 26, LABEL_WIDTH = 160;
constexpr double RUBY_X = 196;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
}  // namespace

btn_pass::btn_pass(std::function<void()> in_on_click) : on_click_(std::move(in_on_click)) {
    // An empty callback is allowed, as the handler tests it at each tap.
    btn_ = util::init_scale9_btn(
        nullptr, util::common_texture("btn/btn_type6"), util::common_texture("btn/btn_type6_down"), nullptr,
        [this](rt::event&) {
            if (on_click_) on_click_();
        },
        0, 0, WIDTH, HEIGHT, GRID.left, GRID.top, GRID.right, GRID.bottom, nullptr);
    if (btn_) add_child(btn_);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    // Label, ruby and cost are all centred within HEIGHT - 6, which puts them together 3 above the
    // button's middle; a change to one needs the same change in the others.
    txt_ = util::init_text(nullptr, LABEL_X, 0, LABEL_WIDTH, HEIGHT - 6, 32, TEXT_COLOR, fonts.title_font_gpu(),
                           rt::h_align::center, rt::v_align::center);
    txt_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_STAGE_PASS_BTN));
    if (auto ruby = util::common_texture("ruby")) {
        img_ruby_ = std::make_shared<rt::image>(ruby);
        img_ruby_->set_width(RUBY_SIZE);
        img_ruby_->set_height(RUBY_SIZE);
        img_ruby_->set_position(RUBY_X, (HEIGHT - 6 - RUBY_SIZE) / 2);
    }
    // Begins 6 past the ruby and ends at WIDTH - 24 whatever the ruby's size. The place stays the
    // same when the ruby's texture is missing.
    txt_cost_ = util::init_text(nullptr, RUBY_X + RUBY_SIZE + 6, 0, WIDTH - RUBY_X - RUBY_SIZE - 30, HEIGHT - 6, 32,
                                TEXT_COLOR, fonts.number_font_gpu(), rt::h_align::left, rt::v_align::center);
    // White on the lit purple face: its deepened rim keeps both read.
    const auto rim = ui::util::gpu::caption_rim::face_of(util::common_texture("btn/btn_type6"));
    ui::util::gpu::caption_rim::apply(*txt_, rim);
    ui::util::gpu::caption_rim::apply(*txt_cost_, rim);
    // Added after the button, so they are drawn over it, and made untouchable, so a tap on them
    // still reaches it. A missing ruby is null here and is passed over.
    for (const std::shared_ptr<rt::display_object>& part :
         std::initializer_list<std::shared_ptr<rt::display_object>>{txt_, img_ruby_, txt_cost_}) {
        if (!part) continue;
        part->set_touchable(false);
        add_child(part);
    }
    // Comes after txt_cost_ is made, because set_cost() writes into it.
    set_cost(0);
}

bool btn_pass::set_cost(std::int32_t in_cost) {
    cost_ = in_cost;
    txt_cost_->set_text(std::to_string(in_cost));
    return true;
}

bool btn_pass::clear() {
    btn_ = util::clear_scale9_btn(btn_);
    txt_ = util::clear_text(txt_);
    txt_cost_ = util::clear_text(txt_cost_);
    img_ruby_ = util::clear_img(img_ruby_, false);
    return true;
}

}  // namespace ui::popups::stage_pass
