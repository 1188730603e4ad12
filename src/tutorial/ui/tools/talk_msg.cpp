/*
 * Shows a line of text in a panel, with a pointer whose picture and offset come from the edge
 * given to the constructor. show sets the text and set_pos the place; neither calls the other, so
 * a caller that needs both makes both calls.
 */
#include "tutorial/ui/tools/talk_msg.h"

#include <algorithm>

#include "common_lib/font/font_finder.h"
#include "logic/enums.h"
#include "ui/util/gpu/util.h"

namespace tutorial::ui::tools {

namespace {
using ::ui::util::gpu::util;
constexpr std::uint32_t TEXT_COLOR = 0x552F20;
}  // namespace

void talk_msg::init(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    auto me = self<rt::container>();
    img_bg_ = util::init_img(me, in_atlas, "talk_msg/talk_msg");
    img_edge_ = util::init_img(me, in_atlas, edge_.texture, edge_.x, edge_.y);
    txt_ = util::init_text(me, 42, 25, 440, 130, 28, TEXT_COLOR,
                           common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::left,
                           rt::v_align::center);
    set_touchable(false);
}

void talk_msg::show(const std::string& in_text) {
    if (txt_) txt_->set_text(in_text);
    set_visible(true);
}

double talk_msg::panel_height() const { return img_bg_ ? img_bg_->height() : 0; }

void talk_msg::set_pos(double in_x, double in_y, double in_pointer_x) {
    // A panel taller than the screen would make this limit negative, and std::clamp needs a high
    // bound no lower than its low one, so the limit stops at 0.
    const double lowest = std::max(0.0, logic::enums::HEIGHT - panel_height());
    set_position(in_x, std::clamp(in_y, 0.0, lowest));
    // The pointer is a child of the bubble, so this x counts from the panel's left edge, not the
    // screen's.
    if (img_edge_) img_edge_->set_x(in_pointer_x);
}

void talk_msg::clear() {
    img_bg_ = util::clear_img(img_bg_, false);
    img_edge_ = util::clear_img(img_edge_, false);
    txt_ = util::clear_text(txt_);
}

}  // namespace tutorial::ui::tools
