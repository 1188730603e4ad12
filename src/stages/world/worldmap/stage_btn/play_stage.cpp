#include "stages/world/worldmap/stage_btn/play_stage.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "runtime/display/display_object.h"
#include "runtime/display/touch.h"
#include "ui/util/gpu/util.h"

namespace stages::world::worldmap::stage_btn {

namespace {
constexpr const char* TEXTURE = "worldmap/stage_btn/play";
constexpr double FONT_SIZE = 42;
constexpr std::uint32_t FONT_COLOR = 0xFFFFFF;
}  // namespace

play_stage::play_stage() {
    set_visible(false);
    touch_ = add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) {
        if (rt::get_touch(in_event, this, rt::touch_phase::ended)) press();
    });
}

void play_stage::build() {
    if (body_) return;
    body_ = std::make_shared<rt::container>();
    body_->set_position(SIZE / 2, SIZE / 2);
    add_child(body_);
    img_bg_ = std::make_shared<rt::image>(common_lib::image::image_manager::getInstance().get_texture_from_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, TEXTURE));
    img_bg_->set_width(SIZE);
    img_bg_->set_height(SIZE);
    img_bg_->set_position(-SIZE / 2, -SIZE / 2);
    body_->add_child(img_bg_);
    txt_level_ = ui::util::gpu::util::init_text(body_, -SIZE / 2, -SIZE / 2, SIZE, SIZE * 0.86, FONT_SIZE, FONT_COLOR,
                                                common_lib::font::font_finder::getInstance().number_font_gpu(),
                                                rt::h_align::center, rt::v_align::center);
    txt_level_->set_bold(true);
    txt_level_->set_touchable(false);
}

void play_stage::set_info(std::uint32_t in_level, bool) {
    build();
    level_ = in_level;
    txt_level_->set_text(std::to_string(in_level));
}

void play_stage::show() {
    build();
    set_visible(true);
}

void play_stage::hide() { set_visible(false); }

bool play_stage::press() {
    if (!visible() || !action_) return false;
    const std::function<bool()> action = action_;
    return action();
}

bool play_stage::clear() {
    touch_.reset();
    action_ = nullptr;
    remove_children(true);
    body_.reset();
    img_bg_.reset();
    txt_level_.reset();
    return true;
}

}  // namespace stages::world::worldmap::stage_btn
