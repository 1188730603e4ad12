/*
 * Shows the current stage's reward in a popup, or moves the lesson on when there is none.
 */
#include "tutorial/logic/type/stage_reward_step.h"

#include <cstdint>
#include <memory>

#include "logic/reward/local_data.h"
#include "logic/reward/reward_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace tutorial::logic::type {

void show_stage_reward(tutorial_manager* in_lessons) {
    // A negative level would wrap to a huge number in the unsigned cast, so it counts as no
    // reward.
    const std::int32_t level = ::logic::stage_data::stage_data_manager::getInstance().current_stage_lv();
    const ::logic::reward::reward_data* row =
        0 > level ? nullptr : ::logic::reward::local_data::getInstance().get_data(static_cast<std::uint32_t>(level));
    // The popup gets its own copy of the row.
    if (row) {
        ::ui::popup::gpu::popup_manager::getInstance().show(
            ::ui::popup::gpu::popup_enums::POPUP_NEW_ITEM,
            rt::payload::object(std::make_shared<::logic::reward::reward_data>(*row)));
        // The lesson is not advanced from here while the popup shows.
        return;
    }
    if (in_lessons) in_lessons->next_step(NO_REWARD_MS);
}

}  // namespace tutorial::logic::type
