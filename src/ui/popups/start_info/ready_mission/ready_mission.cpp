/*
 * Builds and fills the stage summary step. The constructor places the title, star row, target and
 * mission panel, centred in WIDTH, and set_info then hands the stage to each of them. show puts
 * the step up at once, while show_ani and hide_ani flip it with one shared tween.
 */
#include "ui/popups/start_info/ready_mission/ready_mission.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::start_info::ready_mission {

namespace {
using common_lib::image::image_manager;
using logic::stage_data::info::stage_info_manager;
using ui::util::gpu::util;

// The two widths serve only to centre their parts: the star row starts at x 159, (560 - 242) / 2,
// and the target at 60, (560 - 440) / 2.
constexpr double STAR_ROW_WIDTH = 242;
constexpr double STAR_Y = 74;
constexpr double TARGET_Y = 170;
constexpr double MISSION_Y = 300;
constexpr double TARGET_WIDTH = 440;
}  // namespace

ready_mission::ready_mission(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    img_title_ = util::init_img(nullptr, in_atlas, "mission/title");
    if (img_title_) {
        // The scale is set first because the centring on the next line reads the width.
        util::set_big_scale(img_title_.get());
        img_title_->set_x((WIDTH - img_title_->width()) / 2);
        add_child(img_title_);
    }
    // The stage name is centred over the title picture; 60 stands in for its height when the
    // picture is missing.
    const double title_height = img_title_ ? img_title_->height() : 60;
    txt_stage_ = util::init_text(nullptr, 0, 0, WIDTH, title_height, 34, 0xFFFFFF,
                                 common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                 rt::v_align::center);
    if (img_title_)
        ui::util::gpu::caption_rim::apply(*txt_stage_, ui::util::gpu::caption_rim::face_of(img_title_->get_texture()));
    add_child(txt_stage_);
    star_ = star::star_group::create(image_manager::getInstance().get_atlas(image_manager::TEXTURE_ATLAS_OUTGAME));
    star_->set_position((WIDTH - STAR_ROW_WIDTH) / 2, STAR_Y);
    add_child(star_);
    target_ = std::make_shared<target::target_gpu>(in_atlas);
    target_->set_position((WIDTH - TARGET_WIDTH) / 2, TARGET_Y);
    add_child(target_);
    mission_ = std::make_shared<mission::mission_gpu>(in_atlas);
    mission_->set_position((WIDTH - mission_->width()) / 2, MISSION_Y);
    add_child(mission_);
}

// Gives false and leaves the step as it was for a null stage or a negative index. The sign is
// tested before the cast, since -1 would become 4294967295 as an unsigned index.
bool ready_mission::set_info(const logic::stage_data::data::stage_data* in_stage_data,
                             logic::help::help_type in_help_type) {
    if (!in_stage_data || 0 > in_stage_data->index()) return false;
    const auto index = static_cast<std::uint32_t>(in_stage_data->index());
    const auto* record = stage_info_manager::getInstance().get_data(index);
    // The first stage of the game.
    const bool is_tuto = 1 == record->level() && 0 == record->depth();
    mission_->set_info(in_stage_data, is_tuto, in_help_type);
    set_stage_name(index);
    star_->set_star_count(stage_info_manager::getInstance().get_star(index), false);
    target_->set_info(in_stage_data);
    return true;
}

// Can also be called alone to renew the number, as it touches nothing but the stage text.
bool ready_mission::set_stage_name(std::uint32_t in_stage_index) {
    // "-1" while the world map has not numbered the stage.
    const std::int32_t level = stage_info_manager::getInstance().get_level(in_stage_index);
    txt_stage_->set_text(
        logic::lang::lang_format::fill(logic::lang::text_of(logic::lang::lang_enum::TXT_STAGE), {std::to_string(level)}));
    return true;
}

void ready_mission::show() {
    set_position(0, 0);
    // Restores full width in case a flip was cut short.
    set_scale(1);
    set_visible(true);
}

void ready_mission::show_ani() {
    set_position(0, 0);
    // Made visible before the tween starts, or the flip would run unseen on a step that hide had
    // put away.
    set_visible(true);
    if (!tween_scale_) tween_scale_ = std::make_unique<ui::tween::tween_scale>();
    tween_scale_->start(self<ready_mission>(), 0, 1, 1, 1, DURATION, rt::transition::linear,
                        [this] { set_position(0, 0); });
}

// The x scale shrinks from 1 to 0 and y stays at 1. The step is not made invisible here; the
// callback is the place to hide it and bring in the next one.
void ready_mission::hide_ani(std::function<void()> in_callback) {
    if (!tween_scale_) tween_scale_ = std::make_unique<ui::tween::tween_scale>();
    tween_scale_->start(self<ready_mission>(), 1, 1, 0, 1, DURATION, rt::transition::linear,
                        [this, done = std::move(in_callback)] {
                            // The scale is reset before the callback runs, so the callback finds
                            // the step at its normal size and may start another flip without this
                            // line undoing it.
                            set_scale(1);
                            if (done) done();
                        });
}

// The tween stops first because its end handler works on this step. Each panel is then cleared
// while it is still held, and only after that taken out and released.
bool ready_mission::clear() {
    if (tween_scale_) tween_scale_->stop();
    tween_scale_.reset();
    img_title_ = util::clear_img(img_title_, false);
    txt_stage_ = util::clear_text(txt_stage_);
    if (target_) {
        target_->clear();
        target_ = util::clear_sprite(target_);
    }
    if (star_) {
        star_->clear();
        star_ = util::clear_sprite(star_);
    }
    if (mission_) {
        mission_->clear();
        mission_ = util::clear_sprite(mission_);
    }
    return true;
}

}  // namespace ui::popups::start_info::ready_mission
