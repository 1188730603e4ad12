/*
 * Puts the sheet, the title and the confirm button into a panel handed in by reference, and keeps
 * handles to them along with the sheet's size. The panel is used only during construction, and a
 * click goes to the callback it passed, so the frame needs no knowledge of the lobby.
 */
#include "ui/popups/survival_ready/panel_frame.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready {

namespace {
using ui::util::gpu::util;
constexpr double BG_SCALE = 2;
constexpr std::uint32_t TITLE_COLOR = 0x4A2C1A;
constexpr std::uint32_t CONFIRM_COLOR = 0xFFFFFF;
}  // namespace

std::shared_ptr<rt::texture> panel_frame::texture(const std::shared_ptr<rt::texture_atlas>& in_atlas, const char* in_name) {
    return in_atlas ? in_atlas->get_texture(in_name) : nullptr;
}

panel_frame::panel_frame(rt::container& in_panel, const std::shared_ptr<rt::texture_atlas>& in_atlas,
                         const std::string& in_title, std::function<void()> in_on_confirm) {
    bg = util::init_img_using_texture(nullptr, texture(in_atlas, "bg2"));
    // Without the sheet, width and height stay 0, and the title's box is 0 wide.
    if (bg) {
        bg->set_scale(BG_SCALE);
        in_panel.add_child(bg);
        width = bg->width();
        height = bg->height();
    }
    const auto& fonts = common_lib::font::font_finder::getInstance();
    title = util::init_text(nullptr, 0, TITLE_Y, width, TITLE_HEIGHT, TITLE_SIZE, TITLE_COLOR, fonts.title_font_gpu(),
                            rt::h_align::center, rt::v_align::center);
    title->set_text(in_title);
    in_panel.add_child(title);
    const auto button = texture(in_atlas, "btn_confirm");
    // confirm stays null here and the callback is dropped, so a panel that moves the button has to
    // test it first.
    if (!button) return;
    confirm = util::init_text_btn(
        nullptr, button, [callback = std::move(in_on_confirm)](rt::event&) { callback(); },
        logic::lang::text_of(logic::lang::lang_enum::TXT_CONFIRM2), (width - button->width()) / 2,
        height - MARGIN - button->height(), 0, 0, button->width(), button->height(), CONFIRM_TEXT_SIZE, CONFIRM_COLOR);
    confirm->set_v_align(rt::v_align::center);
    in_panel.add_child(confirm);
}

}  // namespace ui::popups::survival_ready
