/*
 * Supplies the clip and the action to the icon base class, sending the world index to the popup as
 * its payload.
 */
#include "stages/world/worldmap/map/gate/book_icon.h"

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace stages::world::worldmap::map::gate {

book_icon::book_icon(std::int32_t in_world_index) : world_index_(in_world_index) {}

book_icon::~book_icon() = default;

void book_icon::init() { init_deco(FILE, ARMATURE); }

bool book_icon::do_action() {
    if (-1 == world_index_) return false;
    using ui::popup::gpu::popup_enums;
    ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_BOOK_COVER, rt::payload(world_index_));
    return true;
}

bool book_icon::clear() {
    icon_abstract::clear();
    // Marks the icon as having no world, so a later do_action() returns false and opens no popup.
    world_index_ = -1;
    return true;
}

}  // namespace stages::world::worldmap::map::gate
