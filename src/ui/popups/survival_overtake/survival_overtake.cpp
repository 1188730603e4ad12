/*
 * Supplies the survival friends ranking's rows, button label and feed story to the overtake notice
 * it derives from. show() opens the popup first and then returns the result of the inherited
 * fill().
 */
#include "ui/popups/survival_overtake/survival_overtake.h"

#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/survival/survival_ranking_manager.h"
#include "logic/user/user_data.h"
#include "logic/Session.h"

namespace ui::popups::survival_overtake {

survival_overtake::survival_overtake() = default;

bool survival_overtake::show(const rt::payload&) {
    if (!popup::show()) return false;
    return fill();
}

// The upper row is the one at the player's own rank and the lower is the next place down: rank 4
// gives rows 4 and 5. Rank 0 counts as unranked, and a player in last place has no row below, so
// both give no rows.
std::optional<overtake::overtake_notice::rows> survival_overtake::find_rows() const {
    const auto& rankings = logic::survival::survival_ranking_manager::getInstance();
    const std::uint32_t rank = rankings.my_rank_friends();
    if (0 == rank) return std::nullopt;
    const auto* upper = rankings.get_friend_data_using_rank(rank);
    const auto* lower = rankings.get_friend_data_using_rank(rank + 1);
    if (!upper || !lower) return std::nullopt;
    return rows{*upper, *lower};
}

std::string survival_overtake::confirm_label() const {
    return logic::lang::text_of(logic::lang::lang_enum::TXT_CONFIRM);
}

// Addressed to the overtaken friend, with the player's name and the upper row's score.
void survival_overtake::post_feed() {
    if (!lower() || !upper()) return;
    logic::Session::getInstance().post_platform_feed(lower()->uid(), FEED_TYPE_SURVIVAL_RANKING_OVERTAKE,
                                                     logic::user::user_data::getInstance().name(),
                                                     logic::game::UserCurrency::thousandsSeperate(upper()->score()));
}

}  // namespace ui::popups::survival_overtake
