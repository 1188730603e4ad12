/*
 * Builds a textured button with a rimmed caption on top and passes presses to the callback given
 * at construction. Without a texture neither part is made, and the other methods then do nothing
 * or report an empty state.
 */
#include "ui/popups/start_info/btn_start.h"

#include "common_lib/font/font_finder.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::start_info {

namespace {
constexpr unsigned TEXT_SIZE = 40;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
}  // namespace

btn_start::btn_start(const std::shared_ptr<rt::texture>& in_texture, std::function<void()> in_on_click) {
    if (!in_texture) return;
    // Created without a parent and added by add_child below, before the label, so the caption is
    // drawn over the button.
    btn_ = ui::util::gpu::util::init_btn_using_texture(
        nullptr, in_texture, nullptr,
        [on_click = std::move(in_on_click)](rt::event&) {
            if (on_click) on_click();
        },
        0, 0, true);
    btn_->set_alpha_when_disabled(1);
    add_child(btn_);
    // The box is 8 shorter than the texture, which lifts the centred caption by 4: a height of 100
    // centres it at 46 instead of 50.
    txt_ = ui::util::gpu::util::init_text(nullptr, 0, 0, in_texture->width(), in_texture->height() - 8,
                                          TEXT_SIZE, TEXT_COLOR, common_lib::font::font_finder::getInstance().title_font_gpu(),
                                          rt::h_align::center, rt::v_align::center);
    ui::util::gpu::caption_rim::apply(*txt_, ui::util::gpu::caption_rim::face_of(in_texture));
    add_child(txt_);
}

std::string btn_start::text() const { return txt_ ? txt_->text() : std::string(); }

void btn_start::set_text(const std::string& in_text) {
    if (txt_) txt_->set_text(in_text);
}

void btn_start::set_enabled(bool in_enabled) {
    if (btn_) btn_->set_enabled(in_enabled);
}

void btn_start::clear() {
    btn_ = ui::util::gpu::util::clear_sprite(btn_);
    txt_ = ui::util::gpu::util::clear_text(txt_);
}

}  // namespace ui::popups::start_info
