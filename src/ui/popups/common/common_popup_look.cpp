#include "ui/popups/common/common_popup_look.h"

#include "common_lib/font/font_finder.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::common {

namespace {
using gpu_util = ui::util::gpu::util;

constexpr const char* TEXTURE_FRAME = "popup_frame";
constexpr const char* TEXTURE_TITLE_BAR = "title_bar";
// The fixed edges of the two stretched pictures, in their own pixels.
constexpr double FRAME_LEFT = 40, FRAME_TOP = 40, FRAME_RIGHT = 80, FRAME_BOTTOM = 80;
constexpr double BAR_LEFT = 30, BAR_TOP = 22, BAR_RIGHT = 90, BAR_BOTTOM = 42;
constexpr double BAR_WIDTH = 300;
constexpr double BAR_HEIGHT = 64;

std::shared_ptr<rt::texture> texture_of(const std::shared_ptr<rt::texture_atlas>& in_atlas, const std::string& in_name) {
    return in_atlas ? in_atlas->get_texture(in_name) : nullptr;
}

std::string body_font() { return common_lib::font::font_finder::getInstance().string_font_gpu(); }
}  // namespace

std::shared_ptr<util::scale9_image> common_popup_look::make_frame(const parent_ptr& in_parent,
                                                                  const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    return gpu_util::init_scale9_img(in_parent, texture_of(in_atlas, TEXTURE_FRAME), 0, 0, PANEL_WIDTH, PANEL_HEIGHT,
                                 FRAME_LEFT, FRAME_TOP, FRAME_RIGHT, FRAME_BOTTOM);
}

std::shared_ptr<util::scale9_image> common_popup_look::make_title_bar(
    const parent_ptr& in_parent, const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    return gpu_util::init_scale9_img(in_parent, texture_of(in_atlas, TEXTURE_TITLE_BAR), (PANEL_WIDTH - BAR_WIDTH) / 2,
                                 -BAR_HEIGHT / 2, BAR_WIDTH, BAR_HEIGHT, BAR_LEFT, BAR_TOP, BAR_RIGHT, BAR_BOTTOM);
}

std::shared_ptr<rt::text_field> common_popup_look::make_message(const parent_ptr& in_parent) {
    return gpu_util::init_text(in_parent, (PANEL_WIDTH - MESSAGE_WIDTH) / 2, MESSAGE_Y, MESSAGE_WIDTH, MESSAGE_HEIGHT,
                           TEXT_SIZE, MESSAGE_COLOR, body_font(), rt::h_align::center, rt::v_align::center);
}

std::shared_ptr<util::gpu::button> common_popup_look::make_button(const parent_ptr& in_parent,
                                                                  const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                                  const std::string& in_texture,
                                                                  util::gpu::button::click_fn in_callback) {
    return gpu_util::init_btn(in_parent, in_atlas, in_texture, "", std::move(in_callback), 0, 0, true);
}

std::shared_ptr<rt::text_field> common_popup_look::make_label(const std::shared_ptr<util::gpu::button>& in_button,
                                                              const std::string& in_text) {
    if (!in_button) return nullptr;
    auto label = gpu_util::init_text(in_button, 0, 0, in_button->width(), in_button->height(), TEXT_SIZE, LABEL_COLOR,
                                 body_font(), rt::h_align::center, rt::v_align::center);
    label->set_text(in_text);
    return label;
}

double common_popup_look::button_row_y(double in_button_height) {
    return PANEL_HEIGHT - BUTTON_BOTTOM_MARGIN - in_button_height;
}

}  // namespace ui::popups::common
