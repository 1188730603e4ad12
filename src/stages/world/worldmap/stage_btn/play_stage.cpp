/*
 * Puts a level number over an animated plate and passes show, hide and click on to that plate. The
 * parts are made when the marker reaches the stage or at the first show() or set_info(), whichever
 * comes first. The marker starts hidden and show() makes it visible, so setting the level alone
 * displays nothing.
 */
#include "stages/world/worldmap/stage_btn/play_stage.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "runtime/display/display_object.h"
#include "stages/world/worldmap/stage_btn/btn_obj.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace stages::world::worldmap::stage_btn {

namespace {
constexpr double FONT_SIZE = 33;
constexpr std::uint32_t FONT_COLOR = 0xFFFFFF;
constexpr std::uint32_t MARKER_RIM = 0x7A221A;
constexpr double MARKER_LUMINANCE = 0.25;
}  // namespace

play_stage::play_stage() {
    rt::container::set_visible(false);
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_.reset();
        build();
    });
}

play_stage::~play_stage() = default;

void play_stage::build() {
    // Either part already there means the work is done, so show() and set_info() can call this
    // each time.
    if (btn_obj_ || txt_level_) return;
    // The clip is drawn round its centre; the marker keeps its top-left
    // corner where the world map places it.
    btn_obj_ = std::make_shared<btn_obj>(TEXTURE_NAME);
    // SIZE / 2 is 52, the middle of the 104-unit marker.
    btn_obj_->set_position(SIZE / 2, SIZE / 2);
    add_child(btn_obj_);
    // The box is 104 wide but 95.68 high, so the centred number sits near y = 48, about 4 units
    // above the plate's centre.
    txt_level_ = ui::util::gpu::util::init_text(self<rt::container>(), 0, 0, SIZE, SIZE * 0.92, FONT_SIZE,
                                                FONT_COLOR, common_lib::font::font_finder::getInstance().string_font_gpu(),
                                                rt::h_align::center, rt::v_align::center);
    txt_level_->set_bold(true);
    txt_level_->set_touchable(false);
    // White on the bright red marker: a deep red rim keeps the number read.
    ui::util::gpu::caption_rim::apply(*txt_level_, ui::util::gpu::caption_rim::face{MARKER_RIM, MARKER_LUMINANCE});
}

bool play_stage::show(std::function<void()> in_click_callback) {
    build();
    if (!btn_obj_) return false;
    btn_obj_->show(std::move(in_click_callback));
    set_scale(1);
    rt::container::set_visible(true);
    return true;
}

bool play_stage::hide() {
    if (btn_obj_) btn_obj_->hide();
    rt::container::set_visible(false);
    return true;
}

bool play_stage::set_info(std::uint32_t in_level, bool in_is_bonus_stage) {
    build();
    if (in_is_bonus_stage || !txt_level_) return false;
    txt_level_->set_text(std::to_string(in_level));
    return true;
}

bool play_stage::show_stage_info_popup() { return btn_obj_ && btn_obj_->click(); }

// Both parts end up null, so a later show() or set_info() would build them anew.
bool play_stage::clear() {
    added_.reset();
    if (btn_obj_) {
        btn_obj_->clear();
        btn_obj_->remove_from_parent();
        btn_obj_.reset();
    }
    remove_children(true);
    txt_level_.reset();
    return true;
}

}  // namespace stages::world::worldmap::stage_btn
