#include "obj/item/item_active.h"

#include "common_lib/image/image_manager.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/item/item_manager.h"
#include "stages/game/ibrain.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/tween/tween_scale_repeat.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/util.h"

namespace obj::item {

using logic::item::item_enum;
using logic::item::item_info_manager;
using logic::item::item_manager;

namespace {
using common_lib::image::image_manager;
}  // namespace

item_active::item_active(stages::game::ibrain& in_brain, std::uint32_t in_index)
    : item_base(in_index), brain_(in_brain) {}

item_active::~item_active() = default;

void item_active::init() {
    auto card = image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_INGAME, "hud/btm/card");
    if (card) {
        btn_ = ui::util::gpu::util::init_btn_using_texture(
            self<rt::container>(), card, nullptr, [this](rt::event&) { on_click(); }, 0, 0, true);
        btn_->set_scale_when_down(1);
    }
    item_base::init_img();
    if (img_) {
        img_->set_x(IMG_X);
        img_->set_y(IMG_Y);
        img_->set_width(IMG_SIZE);
        img_->set_height(IMG_SIZE);
        // Taps on the picture belong to the card beneath it.
        img_->set_touchable(false);
    }
}

bool item_active::start_ani() {
    if (!btn_ || !btn_->enabled()) return false;
    if (!tween_)
        tween_ = std::make_unique<ui::tween::tween_scale_repeat>(self<rt::display_object>(), 1, PULSE_SCALE,
                                                                 PULSE_DURATION, x(), y());
    // The item bar gives its widgets a pivot at their centre, so they scale
    // around it by themselves.
    const bool need_center = 0 == pivot_x() && 0 == pivot_y();
    return tween_->start_up(0, rt::transition::linear, need_center);
}

bool item_active::stop_ani() {
    if (!tween_) return false;
    return tween_->stop(true);
}

void item_active::clear() {
    btn_ = ui::util::gpu::util::clear_btn(btn_);
    if (tween_) tween_->stop(false);
    tween_.reset();
    item_base::clear();
}

bool item_active::is_enable_state() {
    if (common_lib::stage::stage_enum::ID_FIELD != common_lib::stage::stage_manager::getInstance()->current_stage_id())
        return false;
    return brain_.is_enable_use_item_mode();
}

void item_active::on_click() {
    if (!item_base::use_item() || !is_enable_state()) return;
    use();
    // The item guide waits on this press; it resumes the run whether or
    // not the item could be spent, so the run never stays held.
    auto& lessons = tutorial::logic::tutorial_manager::getInstance();
    if (lessons.is_playing(tutorial::logic::tutorial_enum::TYPE_ITEM_GUIDE)) lessons.next_step();
}

void item_active::use() {
    const bool was_free = item_info_manager::getInstance().is_free(type());
    // The game screen applies the item on "use_item", inside this call.
    if (!item_manager::getInstance().use_item(type())) return;
    did_used_ = true;
    hide();
    // The struggle stops offering the guide to an item the player has paid for once.
    if (!was_free)
        logic::help::help_manager::getInstance().push_data(logic::help::help_enum::convert_item_first_type(type()),
                                                           true, true);
}

time_stop::time_stop(stages::game::ibrain& in_brain) : item_active(in_brain, item_enum::ITEM_TIME_STOP) {}

firework::firework(stages::game::ibrain& in_brain) : item_active(in_brain, item_enum::ITEM_FIREWORK) {}

bridge::bridge(stages::game::ibrain& in_brain) : item_active(in_brain, item_enum::ITEM_BRIDGE) {}

}  // namespace obj::item
