/*
 * Turns a kind from icon_enum into a new icon through one switch; each matching call builds
 * another object, and nothing is kept here.
 */
#include "stages/world/hud/icon_factory.h"

#include "stages/world/hud/achievement_icon.h"
#include "stages/world/hud/icon_enum.h"
#include "stages/world/hud/msg_box_icon.h"
#include "stages/world/hud/option_icon.h"
#include "stages/world/hud/survival_mode_icon.h"
#include "stages/world/hud/ticket_shop_icon.h"
#include "ui/hud_icon/card_icon.h"

namespace stages::world::hud {

std::shared_ptr<icon_abstract> icon_factory::make(unsigned in_kind) const {
    switch (in_kind) {
        case icon_enum::TYPE_CARD_SHOP: return std::make_shared<ui::hud_icon::card_icon>();
        case icon_enum::TYPE_MSG_BOX: return std::make_shared<msg_box_icon>();
        case icon_enum::TYPE_OPTION: return std::make_shared<option_icon>();
        case icon_enum::TYPE_SURVIVAL_MODE: return std::make_shared<survival_mode_icon>();
        case icon_enum::TYPE_TICKET_SHOP: return std::make_shared<ticket_shop_icon>();
        case icon_enum::TYPE_ACHIEVEMENT: return std::make_shared<achievement_icon>();
        // A kind added to icon_enum needs its own case above, or it ends here; make(0) and make(7)
        // both give null, so callers must test the result.
        default: return nullptr;
    }
}

}  // namespace stages::world::hud
