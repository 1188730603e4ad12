/*
 * Registers two package offers as arrival links and keeps both handles together in one
 * application-owned holder.
 */
#include "stages/world/package_links.h"

#include <array>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/shop/package_manager.h"
#include "stages/world/arrival_links.h"

namespace stages::world {

namespace {
struct held_places {
    std::array<rt::hook_handle, 2> handles;
};
}  // namespace

void package_links::install() {
    using link = arrival_links::link;
    arrival_links& links = arrival_links::getInstance();
    auto& held = common_lib::owner::application().get<held_places>([] { return std::make_unique<held_places>(); });
    // The answers weigh differently: a true from login_package ends the arrival walk, while the
    // after-game popups ignore game_package's answer and go on to the survival link.
    held.handles = {
        links.set_link(link::login_package,
                       [] { return logic::shop::package_manager::getInstance().check_show_popup_when_login(); }),
        links.set_link(link::game_package,
                       [] { return logic::shop::package_manager::getInstance().check_show_popup_when_game(); }),
    };
}

}  // namespace stages::world
