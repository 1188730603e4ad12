/*
 * Registers the season reward and several notice popups with the popup factory, pairing each
 * popup's id with the class to be built for it, so that they can be opened by id.
 */
#include "ui/popups/survival_reward/season_popups.h"

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/overtake/overtake.h"
#include "ui/popups/survival_overtake/survival_overtake.h"
#include "ui/popups/survival_promotion/survival_promotion.h"
#include "ui/popups/survival_reward/survival_reward.h"
#include "ui/popups/write_msg/write_msg.h"

namespace ui::popups::survival_reward {

// The set-league popup is not in this list, as it has an install of its own.
void season_popups::install() {
    using ui::popup::gpu::popup_enums;
    auto& factory = ui::popup::gpu::popup_factory::getInstance();
    factory.add_kind<survival_reward>(popup_enums::POPUP_SURVIVAL_REWARD);
    factory.add_kind<overtake::overtake>(popup_enums::POPUP_OVERTAKE);
    factory.add_kind<survival_overtake::survival_overtake>(popup_enums::POPUP_SURVIVAL_OVERTAKE);
    factory.add_kind<survival_promotion::survival_promotion>(popup_enums::POPUP_SURVIVAL_PROMOTION);
    factory.add_kind<write_msg::write_msg>(popup_enums::POPUP_WRITE_MSG);
}

}  // namespace ui::popups::survival_reward
