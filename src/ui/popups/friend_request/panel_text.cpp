/*
 * Makes the ready-styled text fields and buttons that the friends' popups put on their panels.
 * Each function places one part in the container it is given, fills in the text and returns the
 * part; nothing is kept here, so the caller holds it and clears it later. Sizes, colours and fonts
 * are fixed in this one place, while the callers choose the panel width and, except for the popup
 * title, the height at which a part sits.
 */
#include "ui/popups/friend_request/panel_text.h"

#include "common_lib/font/font_finder.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::friend_request {

namespace {
using ui::util::gpu::util;
constexpr double POPUP_TITLE_Y = 22, POPUP_TITLE_HEIGHT = 56, POPUP_TITLE_SIZE = 40;
constexpr std::uint32_t POPUP_TITLE_COLOR = 0xFFF3C4;
// The panels space their lines by these heights: a title at 18 ends at 58, and a description at
// 110 ends at 166. Raising one means checking the Y constants of the panels too.
constexpr double TITLE_HEIGHT = 40, TITLE_SIZE = 30;
constexpr std::uint32_t TITLE_COLOR = 0x6B4226;
constexpr double DESC_HEIGHT = 56, DESC_SIZE = 22;
constexpr std::uint32_t DESC_COLOR = 0x8A5A36;
constexpr unsigned BUTTON_TEXT_SIZE = 28;
constexpr unsigned BUTTON_TEXT_COLOR = 0xFFFFFF;
}  // namespace

std::shared_ptr<rt::text_field> panel_text::popup_title(const std::shared_ptr<rt::container>& in_group,
                                                        double in_width, const std::string& in_text) {
    // The field spans the full width from x = 0, so centring the text in it centres it on the
    // popup.
    auto field = util::init_text(in_group, 0, POPUP_TITLE_Y, in_width, POPUP_TITLE_HEIGHT, POPUP_TITLE_SIZE,
                                 POPUP_TITLE_COLOR, common_lib::font::font_finder::getInstance().title_font_gpu(),
                                 rt::h_align::center, rt::v_align::center);
    field->set_text(in_text);
    return field;
}

std::shared_ptr<rt::text_field> panel_text::title(const std::shared_ptr<rt::container>& in_panel, double in_y,
                                                  double in_width, const std::string& in_text) {
    auto field = util::init_text(in_panel, 0, in_y, in_width, TITLE_HEIGHT, TITLE_SIZE, TITLE_COLOR,
                                 common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                 rt::v_align::center);
    field->set_text(in_text);
    return field;
}

std::shared_ptr<rt::text_field> panel_text::desc(const std::shared_ptr<rt::container>& in_panel, double in_y,
                                                 double in_width, const std::string& in_text) {
    // Uses the string font, where both kinds of title use the title font.
    auto field = util::init_text(in_panel, 0, in_y, in_width, DESC_HEIGHT, DESC_SIZE, DESC_COLOR,
                                 common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::center,
                                 rt::v_align::center);
    field->set_text(in_text);
    return field;
}

std::shared_ptr<ui::util::gpu::text_button> panel_text::button(const std::shared_ptr<rt::container>& in_panel,
                                                               const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                               const std::string& in_texture, double in_y,
                                                               double in_width, const std::string& in_text,
                                                               std::function<void()> in_action) {
    // A missing atlas and a missing texture end the same way: no button is made and the caller
    // stores null.
    const auto texture = in_atlas ? in_atlas->get_texture(in_texture) : nullptr;
    if (!texture) return nullptr;
    // The action is copied into the callback because it has to outlive this call; it must not be
    // empty, as calling an empty std::function throws. The x centres the picture: one 200 wide on
    // a 540 panel starts at 170.
    auto btn = util::init_text_btn(
        in_panel, texture, [in_action](rt::event&) { in_action(); }, in_text, (in_width - texture->width()) / 2, in_y,
        0, 0, texture->width(), texture->height(), BUTTON_TEXT_SIZE, BUTTON_TEXT_COLOR);
    if (btn) btn->set_v_align(rt::v_align::center);
    return btn;
}

}  // namespace ui::popups::friend_request
