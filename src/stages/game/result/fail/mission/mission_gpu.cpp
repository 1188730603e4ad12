/*
 * Switches one shared panel between two children, a message and a list, showing one of them after
 * a successful fill. set_info makes whatever part is missing, hides both, then picks by the fail
 * reason. reset only hides the parts and forgets the records, while clear also lets go of the
 * parts; the panel itself stays alive and the next set_info builds them again.
 */
#include "stages/game/result/fail/mission/mission_gpu.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/enums.h"
#include "logic/game/game_end_data.h"

namespace stages::game::result::fail::mission {

mission_gpu::mission_gpu() {
    set_touchable(false);
}

mission_gpu& mission_gpu::getInstance() { return *shared(); }

std::shared_ptr<mission_gpu> mission_gpu::shared() {
    // The application keeps it, so it outlives every form that borrows it.
    return common_lib::owner::application().get<std::shared_ptr<mission_gpu>>([] {
        // The constructor is private, so make_shared cannot call it and plain new is used. The
        // owner holds a shared_ptr, so that a form can take the panel as a child.
        return std::make_unique<std::shared_ptr<mission_gpu>>(std::shared_ptr<mission_gpu>(new mission_gpu()));
    });
}

void mission_gpu::make_parts() {
    if (!fail_msg_) {
        fail_msg_ = std::make_shared<fail_msg_gpu>();
        fail_msg_->set_position(0, MSG_Y);
        add_child(fail_msg_);
    }
    if (!detail_list_) {
        detail_list_ = std::make_shared<detail_list_gpu>();
        detail_list_->set_position(LIST_X, LIST_Y);
        add_child(detail_list_);
    }
}

bool mission_gpu::is_dead_by_enemy(std::uint32_t in_fail_reason) {
    using logic::enums;
    return enums::DEAD_REASON_MONSTER == static_cast<int>(in_fail_reason) ||
           enums::DEAD_REASON_CHASER == static_cast<int>(in_fail_reason) ||
           enums::DEAD_REASON_WALL == static_cast<int>(in_fail_reason);
}

bool mission_gpu::set_info(const game_data* in_game_data, const logic::game::game_end_data* in_game_end_data,
                           bool in_need_show_dead_by_enemy) {
    if (!in_game_data || !in_game_end_data) return false;
    make_parts();
    game_data_ = in_game_data;
    game_end_data_ = in_game_end_data;
    need_show_dead_by_enemy_ = in_need_show_dead_by_enemy;
    // The panel is reused, so the part shown by the previous fill has to go before the new choice.
    fail_msg_->hide();
    detail_list_->hide();
    // With the flag false, even a run that ended by being caught gets the check list.
    if (need_show_dead_by_enemy_ && is_dead_by_enemy(game_end_data_->fail_reason())) {
        fail_msg_->show();
        return true;
    }
    // The result can be ignored: it is false only for a null record, which is ruled out above.
    detail_list_->set_info(game_data_, game_end_data_);
    detail_list_->show();
    game_data_ = nullptr;
    game_end_data_ = nullptr;
    return true;
}

void mission_gpu::reset() {
    if (fail_msg_) fail_msg_->hide();
    if (detail_list_) detail_list_->hide();
    game_data_ = nullptr;
    game_end_data_ = nullptr;
}

bool mission_gpu::clear() {
    reset();
    if (fail_msg_) {
        fail_msg_->clear();
        fail_msg_->remove_from_parent();
        fail_msg_.reset();
    }
    if (detail_list_) {
        detail_list_->clear();
        detail_list_->remove_from_parent();
        detail_list_.reset();
    }
    return true;
}

}  // namespace stages::game::result::fail::mission
