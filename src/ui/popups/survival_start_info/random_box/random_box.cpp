/*
 * Shows the picked random box as a button with a line of text below it. refresh asks the manager
 * for the pick, looks up its row and sets picture, text and is_open_ from that one answer, so the
 * three change together. Taps are handed to the callback given at construction, and the pick is
 * not changed here.
 */
#include "ui/popups/survival_start_info/random_box/random_box.h"

#include "common_lib/font/font_finder.h"
#include "logic/random_box/local_data.h"
#include "logic/random_box/random_box_enum.h"
#include "logic/random_box/random_box_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_start_info::random_box {

namespace {
using ui::util::gpu::util;
// 112 + 4 puts the text at y = 116, four units below the box.
constexpr double TEXT_Y = random_box::BOX_HEIGHT + 4;
// At 300 against the box's 146 the text starts at x = (146 - 300) / 2 = -77 and reaches 77 units
// past the box on either side.
constexpr double TEXT_WIDTH = 300;
constexpr double TEXT_HEIGHT = 36;
constexpr unsigned TEXT_SIZE = 26;
constexpr std::uint32_t TEXT_COLOR = 0x4B351E;
}  // namespace

random_box::random_box(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::function<void()> in_on_tap) {
    if (in_atlas) {
        texture_close_ = in_atlas->get_texture("random_box/box_close");
        texture_open_ = in_atlas->get_texture("random_box/box_open");
    }
    if (texture_close_) {
        btn_box_ = util::init_btn_using_texture(
            nullptr, texture_close_, nullptr,
            [on_tap = std::move(in_on_tap)](rt::event&) {
                // An empty callback is allowed; the tap then does nothing.
                if (on_tap) on_tap();
            },
            0, 0, true);
        btn_box_->set_width(BOX_WIDTH);
        btn_box_->set_height(BOX_HEIGHT);
        add_child(btn_box_);
    }
    // The text is centred under the box and may be wider than it.
    txt_desc_ = util::init_text(nullptr, (random_box::BOX_WIDTH - TEXT_WIDTH) / 2, TEXT_Y, TEXT_WIDTH, TEXT_HEIGHT, TEXT_SIZE,
                                TEXT_COLOR, common_lib::font::font_finder::getInstance().string_font_gpu(),
                                rt::h_align::center, rt::v_align::center);
    txt_desc_->set_text(CLOSED_TEXT);
    add_child(txt_desc_);
}

bool random_box::refresh() {
    const std::int32_t pick = logic::random_box::random_box_manager::getInstance().pick_index();
    const logic::random_box::random_box_data* row = logic::random_box::local_data::getInstance().get_data(pick);
    // The row decides, not the index: a pick the local data does not know is shown as a closed
    // box.
    is_open_ = nullptr != row;
    if (btn_box_) {
        // When the wanted texture is missing the button keeps its present picture, while the text
        // still follows the pick.
        if (const auto& texture = is_open_ ? texture_open_ : texture_close_) btn_box_->set_up_texture(texture);
        // Set again after the texture change, so that either picture fills the same 146 by 112
        // area.
        btn_box_->set_width(BOX_WIDTH);
        btn_box_->set_height(BOX_HEIGHT);
    }
    if (txt_desc_)
        txt_desc_->set_text(is_open_ ? logic::random_box::random_box_enum::get_type_str(row->type(), row->value())
                                     : std::string(CLOSED_TEXT));
    return is_open_;
}

void random_box::clear() {
    btn_box_ = util::clear_sprite(btn_box_);
    txt_desc_ = util::clear_text(txt_desc_);
    texture_close_.reset();
    texture_open_.reset();
    // Keeps is_open in agreement with the emptied slot until the next refresh.
    is_open_ = false;
}

}  // namespace ui::popups::survival_start_info::random_box
