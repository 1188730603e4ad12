/*
 * Answers the card_suggest link with check_show_suggest_popup_stage of the card manager; the
 * application owner keeps the handle, since the place is held only as long as it lives.
 */
#include "stages/world/card_suggest_link.h"

#include "common_lib/owner/owners.h"
#include "logic/card/card_manager.h"
#include "stages/world/arrival_links.h"

namespace stages::world {

void card_suggest_link::install() {
    common_lib::owner::value_in<rt::hook_handle, card_suggest_link>(common_lib::owner::application()) =
        arrival_links::getInstance().set_link(arrival_links::link::card_suggest, [] {
            return logic::card::card_manager::getInstance().check_show_suggest_popup_stage();
        });
}

}  // namespace stages::world
