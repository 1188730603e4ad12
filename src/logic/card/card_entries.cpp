#include "logic/card/card_entries.h"

#include <vector>

#include "loading/loading_manager.h"
#include "logic/card/card_connect_manager.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/compose/local_data.h"
#include "logic/card/local_data.h"
#include "logic/card/reinforce/local_data.h"
#include "logic/card/save_data.h"
#include "logic/game/batch_family.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/startup_entries.h"

namespace logic::card {

void card_entries::install() {
    game::game_manager& manager = game::game_manager::getInstance();
    manager.set_table(game::static_table::card, &local_data::getInstance());
    manager.set_table(game::static_table::card_compose, &compose::local_data::getInstance());
    manager.set_table(game::static_table::card_reinforce, &reinforce::local_data::getInstance());
    // The leaving player's cards are saved empty for the next one.
    manager.set_store(
        game::saved_store::card, [] { return save_data::getInstance().load(); },
        [] {
            card_info_manager::getInstance().reset();
            card_manager::getInstance().reset();
        });
    // The card requests' places in the batches that follow a login.
    using game::batch_family;
    game::game_connect_manager::set_batch_sender(batch_family::basic_card,
                                                 [] { card_connect_manager::getInstance().send_get_have_req(); });
    // The owned copies and the slots as the login's sync merges them: the
    // device's change of the copies added to the server's, its own choice
    // of the slots (no server figure needed for that).
    using game::offline_changes;
    offline_changes::set_family(
        game::record_family::card,
        offline_changes::table_family(
            {game::record_merge::rule::count}, [] { return card_info_manager::getInstance().owned_counts(); },
            [](offline_changes::done_fn in_done) { card_connect_manager::getInstance().send_get_have_req(std::move(in_done)); }));
    offline_changes::set_family(
        game::record_family::card_equip,
        offline_changes::table_family({game::record_merge::rule::choice, game::record_merge::rule::choice},
                                      [] { return card_connect_manager::equipped(); }, {}));
    // The tips screen shows one of the highest grade's cards.
    loading::loading_manager::getInstance().set_tip_cards([] {
        const std::vector<std::uint32_t>& cards = local_data::getInstance().grade_list(card_enum::GRADE_SS);
        return std::vector<int>(cards.begin(), cards.end());
    });
}

}  // namespace logic::card
