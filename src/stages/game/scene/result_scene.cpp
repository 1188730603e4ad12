/*
 * Creates each result form on first use, adds it to the layer, shows it with the run's data and
 * turns the layer visible. The forms are held separately, so showing one does not remove another;
 * hide() or clear() releases them all. The fail and survival forms take a record made from the
 * game data, the success form the end data itself.
 */
#include "stages/game/scene/result_scene.h"

#include "logic/game/game_end_data.h"
#include "stages/game/game_data.h"
#include "stages/game/result/fail/form_fail_gpu.h"
#include "stages/game/result/run_record.h"
#include "stages/game/result/success/form_success.h"
#include "stages/game/result/survival/form_survival.h"
#include "stages/game/scene/clear_child.h"

namespace stages::game::scene {

result_scene::result_scene() = default;

result_scene::~result_scene() = default;

bool result_scene::show_result_success(const std::shared_ptr<logic::game::game_end_data>& in_game_end_data) {
    if (!result_success_) {
        result_success_ = std::make_shared<result::success::form_success>();
        add_child(result_success_);
    }
    result_success_->show(rt::payload::object(in_game_end_data));
    set_visible(true);
    return true;
}

bool result_scene::show_result_fail(const std::shared_ptr<game_data>& in_game_data) {
    if (!result_fail_) {
        result_fail_ = std::make_shared<result::fail::form_fail_gpu>();
        add_child(result_fail_);
    }
    result_fail_->show(result::run_record::make(in_game_data));
    set_visible(true);
    return true;
}

bool result_scene::show_result_survival(const std::shared_ptr<game_data>& in_game_data) {
    if (!result_survival_) {
        result_survival_ = std::make_shared<result::survival::form_survival>();
        add_child(result_survival_);
    }
    rt::payload record = result::run_record::make(in_game_data);
    // One revival or more asks for the drop-in, none does not; the null check comes first, so
    // missing game data counts as none.
    record.set(result::survival::form_survival::KEY_NEED_FALL_ANI, in_game_data && 0 < in_game_data->revival_count());
    result_survival_->show(record);
    set_visible(true);
    return true;
}

bool result_scene::hide() {
    // Hiding destroys the forms rather than keeping them, so the next show starts with a newly
    // made one.
    clear();
    set_visible(false);
    return true;
}

bool result_scene::clear() {
    clear_child(result_success_);
    clear_child(result_fail_);
    clear_child(result_survival_);
    return true;
}

}  // namespace stages::game::scene
