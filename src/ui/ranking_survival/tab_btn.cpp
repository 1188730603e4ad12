#include "ui/ranking_survival/tab_btn.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::ranking_survival {

namespace {
using ui::util::gpu::util;
// The mark stands on the tab's top left corner, its bottom just above the
// label, so that the label reads whole.
constexpr double CHECK_X = -6, CHECK_LABEL_GAP = 3;
// Room for the picture's rounded border above and below the label.
constexpr double LABEL_INSET_Y = 4;
// Without a picture: room for four lines.
constexpr double BARE_LABEL_HEIGHT = 104;
constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;
}  // namespace

tab_btn::tab_btn(const std::shared_ptr<rt::texture>& in_texture, const std::string& in_label,
                 std::function<void()> in_on_click) {
    btn_ = util::init_btn_using_texture(
        nullptr, in_texture, nullptr,
        [on_click = std::move(in_on_click)](rt::event&) {
            if (on_click) on_click();
        },
        0, 0, true);
    double width = LABEL_WIDTH, height = BARE_LABEL_HEIGHT + 2 * LABEL_INSET_Y;
    if (btn_) {
        add_child(btn_);
        // Selected, it only shows which tab is open.
        btn_->set_alpha_when_disabled(1);
        width = btn_->width();
        height = btn_->height();
    }
    // One character a line: the label reads downwards.
    txt_label_ = util::init_text(nullptr, (width - LABEL_WIDTH) / 2, LABEL_INSET_Y, LABEL_WIDTH,
                                 height - 2 * LABEL_INSET_Y, LABEL_SIZE, LABEL_COLOR,
                                 common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                 rt::v_align::center);
    txt_label_->set_text(in_label);
    txt_label_->set_touchable(false);
    // White on the lit tab: the tab's deepened rim keeps it read.
    if (btn_) ui::util::gpu::caption_rim::apply(*txt_label_, ui::util::gpu::caption_rim::face_of(btn_->up_texture()));
    add_child(txt_label_);
    img_check_ = util::init_img_using_texture(
        nullptr, common_lib::image::image_manager::getInstance().get_texture_from_atlas(
                     common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, "card/check"),
        CHECK_X, 0);
    if (img_check_) {
        img_check_->set_y(txt_label_->y() - CHECK_LABEL_GAP - img_check_->height());
        img_check_->set_touchable(false);
        add_child(img_check_);
    }
    unselect();
}

void tab_btn::select() {
    is_selected_ = true;
    if (btn_) btn_->set_enabled(false);
    if (img_check_) img_check_->set_visible(true);
}

void tab_btn::unselect() {
    is_selected_ = false;
    if (btn_) btn_->set_enabled(true);
    if (img_check_) img_check_->set_visible(false);
}

void tab_btn::clear() {
    btn_ = util::clear_btn(btn_);
    img_check_ = util::clear_img(img_check_, false);
    txt_label_ = util::clear_text(txt_label_);
}

}  // namespace ui::ranking_survival
