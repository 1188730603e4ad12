#include "ui/popups/survival_reward/season_popups.h"

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/survival_reward/survival_reward.h"

namespace ui::popups::survival_reward {

void season_popups::install() {
    using ui::popup::gpu::popup_enums;
    auto& factory = ui::popup::gpu::popup_factory::getInstance();
    factory.add_kind<survival_reward>(popup_enums::POPUP_SURVIVAL_REWARD);
}

}  // namespace ui::popups::survival_reward
