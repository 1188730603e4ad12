/*
 * Draws one button with a caption, a ruby price and a bubble, and switches between a priced and a
 * free look. The figures live in price_; refresh sets the own price, set_additional_cost and reset
 * set what comes on top, and all three end in show_price, which alone decides the look. The
 * constructor builds the parts over the button, and without a texture it builds none, so later
 * methods test each pointer. The pulse works on the whole container and returns to the place kept
 * in x_ and y_.
 */
#include "stages/game/result/revival/btn/btn_escape.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "ui/popups/shop/bubble_free.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace stages::game::result::revival::btn {

namespace {
using common_lib::image::image_manager;
using ui::util::gpu::util;

constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;
constexpr std::uint32_t COST_COLOR = 0xFFFFFF;
constexpr double LABEL_X = 24;
constexpr double RUBY_SIZE = 32;
constexpr double PULSE_LOW = 0.98, PULSE_HIGH = 1.03, PULSE_HALF_PERIOD = 1;
constexpr double BUBBLE_GAP = 4;
}  // namespace

btn_escape::btn_escape(std::shared_ptr<rt::texture> in_texture, std::shared_ptr<rt::texture> in_bubble,
                       const std::string& in_label, std::function<void()> in_on_click, double in_x, double in_y)
    : on_click_(std::move(in_on_click)), x_(in_x), y_(in_y) {
    set_position(in_x, in_y);
    if (!in_texture) return;
    btn_ = util::init_btn_using_texture(
        nullptr, in_texture, nullptr,
        [this](rt::event&) {
            if (on_click_) on_click_();
        },
        0, 0, true);
    btn_->set_width(in_texture->width() * 2);
    btn_->set_height(in_texture->height() * 2);
    add_child(btn_);
    const double width = btn_->width();
    const double height = btn_->height();
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_ = util::init_text(nullptr, LABEL_X, 0, TXT_WIDTH_NORMAL, height, 30, LABEL_COLOR, fonts.title_font_gpu(),
                           rt::h_align::left, rt::v_align::center);
    txt_->set_text(in_label);
    const auto rim = ui::util::gpu::caption_rim::face_of(in_texture);
    ui::util::gpu::caption_rim::apply(*txt_, rim);
    // The price starts where the normal caption box ends: 24 + 143 = 167. The ruby takes 32 and a
    // gap of 4, so the number starts at 203 and its box ends 8 short of the button's right edge.
    const double price_x = LABEL_X + TXT_WIDTH_NORMAL;
    if (auto ruby = image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, "ruby")) {
        img_cost_icon_ = std::make_shared<rt::image>(ruby);
        img_cost_icon_->set_width(RUBY_SIZE);
        img_cost_icon_->set_height(RUBY_SIZE);
        img_cost_icon_->set_position(price_x, (height - RUBY_SIZE) / 2);
    }
    txt_cost_ = util::init_text(nullptr, price_x + RUBY_SIZE + 4, 0, width - price_x - RUBY_SIZE - 12, height, 26, COST_COLOR,
                                fonts.number_font_gpu(), rt::h_align::left, rt::v_align::center);
    ui::util::gpu::caption_rim::apply(*txt_cost_, rim);
    for (const std::shared_ptr<rt::display_object>& part :
         std::initializer_list<std::shared_ptr<rt::display_object>>{txt_, img_cost_icon_, txt_cost_}) {
        // The ruby is null when the atlas has no such picture; the other parts are still added.
        if (!part) continue;
        // The parts lie over the button, so they must not take the touches meant for it.
        part->set_touchable(false);
        add_child(part);
    }
    if (in_bubble) {
        bubble_free_ = std::make_shared<ui::popups::shop::bubble_free>(in_bubble);
        // Wholly above the button, over its right end: it never lies on the
        // button or its caption.
        bubble_free_->set_position(width - bubble_free_->width(), -bubble_free_->height() - BUBBLE_GAP);
        add_child(bubble_free_);
        bubble_free_->hide();
    }
}

btn_escape::~btn_escape() = default;

bool btn_escape::refresh(logic::shop::goods_id in_goods, bool in_did_use_free) {
    // Kept in the free case too, because a free press still sends its goods type.
    goods_type_ = in_goods;
    if (!in_did_use_free) {
        // A zero pair is what show_price reads as free.
        price_.set_own(0, 0);
        show_price(0);
        return true;
    }
    if (!price_.load(in_goods)) return false;
    show_price(0);
    return true;
}

// The extra replaces the former one and is not summed up. On a free revival an extra of 5 shows
// "x5" and hides the bubble, while revival_only_cost stays 0.
bool btn_escape::set_additional_cost(std::uint32_t in_extra) {
    show_price(in_extra);
    return true;
}

void btn_escape::reset() { show_price(0); }

void btn_escape::show_price(std::uint32_t in_extra) {
    price_.add(in_extra);
    const bool free = 0 == price_.shown_normal() && 0 == price_.shown_sale();
    if (img_cost_icon_) img_cost_icon_->set_visible(!free);
    if (txt_cost_) {
        txt_cost_->set_visible(!free);
        txt_cost_->set_text(price_.text());
    }
    if (bubble_free_) free ? bubble_free_->show() : bubble_free_->hide();
    if (txt_) {
        txt_->set_box_width(free ? TXT_WIDTH_FREE : TXT_WIDTH_NORMAL);
        txt_->set_h_align(free ? rt::h_align::center : rt::h_align::left);
        // Centres the wider free caption: on a button 300 wide it starts at (300 - 230) / 2 = 35.
        if (btn_ && free) txt_->set_x((btn_->width() - TXT_WIDTH_FREE) / 2);
        if (!free) txt_->set_x(LABEL_X);
    }
}

// The look is read back from the parts, with no flag of its own; without a bubble, a hidden price
// means free.
bool btn_escape::is_free_look() const { return bubble_free_ ? bubble_free_->visible() : txt_cost_ && !txt_cost_->visible(); }

bool btn_escape::play_btn_ani() {
    if (!btn_tween_)
        btn_tween_ = std::make_unique<ui::tween::tween_scale_repeat>(self<rt::display_object>(), PULSE_LOW, PULSE_HIGH,
                                                                     PULSE_HALF_PERIOD, x_, y_);
    return btn_tween_->start_up();
}

bool btn_escape::stop_btn_ani() {
    if (btn_tween_) btn_tween_->stop(true);
    // A pulse can be cut at any scale between 0.98 and 1.03, so scale and place are set outright.
    set_scale(1);
    set_position(x_, y_);
    return true;
}

bool btn_escape::clear() {
    // The pulse ends before the parts go, and its tween is dropped, so a later play_btn_ani would
    // build a new one.
    stop_btn_ani();
    if (btn_tween_) btn_tween_->clear();
    btn_tween_.reset();
    if (bubble_free_) {
        bubble_free_->clear();
        bubble_free_ = util::clear_sprite(bubble_free_);
    }
    btn_ = util::clear_btn(btn_);
    img_cost_icon_ = util::clear_img(img_cost_icon_, false);
    txt_ = util::clear_text(txt_);
    txt_cost_ = util::clear_text(txt_cost_);
    return true;
}

}  // namespace stages::game::result::revival::btn
