#include "ui/popups/network_error/start_up_popup_look.h"

#include <cstdint>

#include "common_lib/font/font_finder.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::network_error {

namespace {
using gpu_util = ui::util::gpu::util;

constexpr const char* TEXTURE_PANEL = "popup_frame";
constexpr const char* TEXTURE_DECORATION = "title_bar";
constexpr const char* TEXTURE_BUTTON = "btn_ok_up";
// The fixed edges of the stretched pictures, in their own pixels.
constexpr double PANEL_LEFT = 40, PANEL_TOP = 40, PANEL_RIGHT = 80, PANEL_BOTTOM = 80;
constexpr double DECORATION_LEFT = 30, DECORATION_TOP = 22, DECORATION_RIGHT = 90, DECORATION_BOTTOM = 42;
constexpr double DECORATION_WIDTH = 260, DECORATION_HEIGHT = 64;
constexpr std::uint32_t MESSAGE_COLOR = 0x6B4226;
constexpr std::uint32_t CAPTION_COLOR = 0xFFFFFF;

std::shared_ptr<rt::texture> texture_of(const std::shared_ptr<rt::texture_atlas>& in_atlas, const std::string& in_name) {
    return in_atlas ? in_atlas->get_texture(in_name) : nullptr;
}

std::string body_font() { return common_lib::font::font_finder::getInstance().string_font_gpu(); }
}  // namespace

std::shared_ptr<util::scale9_image> start_up_popup_look::make_panel(const parent_ptr& in_parent,
                                                                    const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    return gpu_util::init_scale9_img(in_parent, texture_of(in_atlas, TEXTURE_PANEL), 0, 0, PANEL_WIDTH, PANEL_HEIGHT,
                                     PANEL_LEFT, PANEL_TOP, PANEL_RIGHT, PANEL_BOTTOM);
}

std::shared_ptr<util::scale9_image> start_up_popup_look::make_decoration(
    const parent_ptr& in_parent, const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    return gpu_util::init_scale9_img(in_parent, texture_of(in_atlas, TEXTURE_DECORATION),
                                     (PANEL_WIDTH - DECORATION_WIDTH) / 2, -DECORATION_HEIGHT / 2, DECORATION_WIDTH,
                                     DECORATION_HEIGHT, DECORATION_LEFT, DECORATION_TOP, DECORATION_RIGHT,
                                     DECORATION_BOTTOM);
}

std::shared_ptr<rt::text_field> start_up_popup_look::make_message(const parent_ptr& in_parent,
                                                                 const std::string& in_text) {
    auto message = gpu_util::init_text(in_parent, (PANEL_WIDTH - MESSAGE_WIDTH) / 2, MESSAGE_Y, MESSAGE_WIDTH,
                                       MESSAGE_HEIGHT, TEXT_SIZE, MESSAGE_COLOR, body_font(), rt::h_align::center,
                                       rt::v_align::center);
    message->set_text(in_text);
    return message;
}

std::shared_ptr<util::gpu::button> start_up_popup_look::make_button(const parent_ptr& in_parent,
                                                                   const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                                   const std::string& in_caption,
                                                                   util::gpu::button::click_fn in_callback) {
    auto button = gpu_util::init_btn(in_parent, in_atlas, TEXTURE_BUTTON, "", std::move(in_callback), 0, BUTTON_Y, true);
    if (!button) return nullptr;
    button->set_x((PANEL_WIDTH - button->width()) / 2);
    auto caption = gpu_util::init_text(button, 0, 0, button->width(), button->height(), TEXT_SIZE, CAPTION_COLOR,
                                       body_font(), rt::h_align::center, rt::v_align::center);
    caption->set_text(in_caption);
    return button;
}

}  // namespace ui::popups::network_error
