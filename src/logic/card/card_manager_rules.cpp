// The card rules on the device: picks, reinforcing and composing, and the
// card screens' openers.
#include <algorithm>
#include <map>
#include <optional>

#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/compose/local_data.h"
#include "logic/card/count_change.h"
#include "logic/card/local_data.h"
#include "logic/card/reinforce/local_data.h"
#include "logic/card/save_data.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/help/itutorial_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/survival/survival_manager.h"
#include "logic/user/user_data.h"
#include "runtime/core/loop.h"
#include "runtime/events/payload.h"

namespace logic::card {

namespace {

using shop::shop_enum;

// The cards the card-shop lesson hands out: the first pick, then the second.
constexpr std::int32_t TUTORIAL_FIRST_CARD = 0;
// The lesson's pick gives this card at every step other than the first pick's, and also when there
// is no lesson manager.
constexpr std::int32_t TUTORIAL_SECOND_CARD = 1;

double balance_of(std::uint32_t in_pay_type) {
    const user::user_data& user = user::user_data::getInstance();
    return shop_enum::PAY_TYPE_RUBY == in_pay_type ? user.ruby() : user.gold();
}

// Signed, so that taking copies away in a count change cannot wrap around below zero.
std::int64_t copies(std::int64_t in_card) {
    return static_cast<std::int64_t>(card_info_manager::getInstance().get_count(in_card));
}

// The charge of a price in a pay type, or none when the balance is short.
std::optional<save_data::charge> charge_of(std::uint32_t in_pay_type, double in_price) {
    const double balance = balance_of(in_pay_type);
    if (balance < in_price) return std::nullopt;
    // The charge holds the balance that will be left, not the price: 1000 gold against a price of
    // 300 gives 700. Setting that balance twice ends the same as setting it once, which is what
    // lets the card store repeat a payment at its next load. A price equal to the balance passes
    // and leaves 0.
    return save_data::charge{in_pay_type, balance - in_price};
}

}  // namespace

// A lesson's pick skips the price and calc_pick_normal_index: it hands out one of two fixed cards
// and stores the copy without a charge. Either way the call ends in one dispatch_pick, with the
// card or with -1.
bool card_manager::pick_normal_client(bool in_is_tutorial, bool in_is_continuity) {
    constexpr std::int32_t TYPE = card_enum::PICK_TYPE_NORMAL;
    if (in_is_tutorial) {
        const help::itutorial_manager* lessons = help::itutorial_manager::get();
        const bool first = lessons && TUTORIAL_FIRST_PICK_STEP == lessons->current_step();
        const std::int32_t card = first ? TUTORIAL_FIRST_CARD : TUTORIAL_SECOND_CARD;
        // The table is asked first, so a card it lacks is refused before any count changes.
        // dispatch_pick comes after the write, so a pick is reported only once it is stored.
        if (!local_data::getInstance().get_data_using_index(card) || !store_counts({{card, copies(card) + 1}}))
            return refuse_pick(TYPE);
        dispatch_pick(card, TYPE);
        return true;
    }
    const shop::goods_id goods =
        in_is_continuity ? shop_enum::TYPE_PICK_CARD_NORMAL_CONTINUITY : shop_enum::TYPE_PICK_CARD_NORMAL;
    // The card is chosen before the price is looked up. A refusal drops that choice and dispatches
    // -1 in its place.
    return pick_paid(calc_pick_normal_index(), goods, TYPE);
}

// in_is_continuity changes only the goods id, and through it the price looked up; one call still
// hands out one card.
bool card_manager::pick_rare_client(bool in_is_continuity) {
    const shop::goods_id goods =
        in_is_continuity ? shop_enum::TYPE_PICK_CARD_RARE_CONTINUITY : shop_enum::TYPE_PICK_CARD_RARE;
    return pick_paid(calc_pick_rare_index(), goods, card_enum::PICK_TYPE_RARE);
}

// Free of charge: store_counts gets no charge here, so the balance is neither read nor changed.
bool card_manager::pick_above_a_client() {
    const std::int32_t card = calc_pick_above_a_index();
    if (0 > card || !store_counts({{card, copies(card) + 1}})) return refuse_pick(card_enum::PICK_TYPE_ABOVE_A);
    dispatch_pick(card, card_enum::PICK_TYPE_ABOVE_A);
    return true;
}

// The price is the one the player is shown (a sale's while one is in force).
bool card_manager::pick_paid(std::int32_t in_card, shop::goods_id in_goods, std::int32_t in_pick_type) {
    // Each check that can refuse stands before store_counts, so a refusal up to there has changed
    // neither counts nor balance. If the write itself fails, store_counts puts the count back.
    if (0 > in_card) return refuse_pick(in_pick_type);
    const std::optional<shop::cost_data> cost = shop::shop_manager::getInstance().calc_product_cost_info(in_goods);
    if (!cost) return refuse_pick(in_pick_type);
    const std::optional<save_data::charge> charge = charge_of(cost->pay_type(), cost->price());
    // The copy and its payment go into one write: a third copy bought for 300 out of 1000 gold is
    // stored as count 3 together with balance 700.
    if (!charge || !store_counts({{in_card, copies(in_card) + 1}}, charge)) return refuse_pick(in_pick_type);
    dispatch_pick(in_card, in_pick_type);
    return true;
}

// Returns false so that callers can refuse in one statement. The -1 goes through dispatch_pick
// too, so a refused request is answered like any other.
bool card_manager::refuse_pick(std::int32_t in_pick_type) {
    dispatch_pick(-1, in_pick_type);
    return false;
}

// The chance in percent. A material of the same or a higher grade gives 100, and each grade below
// halves it, with the fraction dropped: card grade 4 and material grade 1 are 3 apart, so 100 / 8
// gives 12. From 7 grades apart on, 100 / 128 gives 0.
std::int32_t card_manager::calc_card_reinforce_probability(std::int64_t in_grade, std::int64_t in_material_grade) {
    if (0 > in_grade || 0 > in_material_grade) return 0;
    if (in_material_grade >= in_grade) return 100;
    // The cut at 30 keeps the shift within the width of the type for a huge gap. It does not alter
    // the result, which is 0 long before that.
    const std::int64_t lower = std::min<std::int64_t>(in_grade - in_material_grade, 30);
    return static_cast<std::int32_t>(100 / (std::int64_t{1} << lower));
}

// The level looked up is the number of copies owned now, so the price can change with each
// success: a grade 2 card with 3 copies uses the row for grade 2, level 3, and the next time level
// 4. Without such a row there is no price, and a paid reinforce is refused.
std::optional<std::int32_t> card_manager::reinforce_cost(std::int64_t in_card) const {
    const card_data* row = local_data::getInstance().get_data_using_index(in_card);
    if (!row) return std::nullopt;
    const reinforce::reinforce_data* cost = reinforce::local_data::getInstance().get_data(row->grade(), copies(in_card));
    if (!cost) return std::nullopt;
    return cost->cost;
}

// Keyed by the grade of the cards put in, not of the card made. No row gives an empty result,
// which callers must keep apart from a cost of 0.
std::optional<std::int32_t> card_manager::compose_cost(std::int64_t in_grade) const {
    const compose::compose_data* cost = compose::local_data::getInstance().get_data(in_grade);
    if (!cost) return std::nullopt;
    return cost->cost;
}

// False covers two outcomes: a refusal, which takes nothing, and a failed try, which has used up
// the material and, outside a lesson, the gold. Callers that need the difference must look at the
// dispatched index.
bool card_manager::reinforce_client(std::int32_t in_card, std::int32_t in_material, bool in_is_tutorial) {
    constexpr std::int32_t TYPE = card_enum::PICK_TYPE_REINFORCE;
    const local_data& table = local_data::getInstance();
    const card_data* card = table.get_data_using_index(in_card);
    const card_data* material = table.get_data_using_index(in_material);
    // A card cannot be its own material: it would gain a copy for nothing.
    if (!card || !material || in_card == in_material || 1 > copies(in_card) || 1 > copies(in_material))
        return refuse_pick(TYPE);
    // Stays empty in a lesson, so the counts are saved without a payment and no price row is
    // needed.
    std::optional<save_data::charge> charge;
    if (!in_is_tutorial) {
        const std::optional<std::int32_t> cost = reinforce_cost(in_card);
        if (!cost) return refuse_pick(TYPE);
        charge = charge_of(shop_enum::PAY_TYPE_GOLD, *cost);
        if (!charge) return refuse_pick(TYPE);
    }
    const double chance = calc_card_reinforce_probability(card->grade(), material->grade()) * 0.01;
    // Drawn only after the cards and the price have passed, so those refusals use up no random
    // number. A chance of 25 percent is 0.25 here, and a draw up to and including 0.25 succeeds.
    const bool success = !(rt::loop::current().rng().next() > chance);
    // The material is lost whatever the draw says. The raised card gets its own entry only on
    // success, and the two keys differ because equal cards were refused above.
    std::map<std::int32_t, std::int64_t> counts{{in_material, copies(in_material) - 1}};
    if (success) counts[in_card] = copies(in_card) + 1;
    if (!store_counts(counts, charge)) return refuse_pick(TYPE);
    dispatch_pick(success ? in_card : card_enum::REINFORCE_FAIL_INDEX, TYPE);
    return success;
}

bool card_manager::compose_client(std::int32_t in_first, std::int32_t in_second, bool in_is_tutorial) {
    constexpr std::int32_t TYPE = card_enum::PICK_TYPE_COMPOSE;
    constexpr std::int64_t NEED = card_enum::COMPOSE_ENABLE_COUNT;
    const local_data& table = local_data::getInstance();
    const card_data* first = table.get_data_using_index(in_first);
    const card_data* second = table.get_data_using_index(in_second);
    // The two cards must differ: counts below has one entry per card, so a card named twice would
    // be charged for one share only.
    if (!first || !second || in_first == in_second || first->grade() != second->grade() ||
        NEED > copies(in_first) || NEED > copies(in_second))
        return refuse_pick(TYPE);
    // A grade above with no card would take the copies for nothing.
    if (table.grade_list(first->grade() + 1).empty()) return refuse_pick(TYPE);
    std::optional<save_data::charge> charge;
    if (!in_is_tutorial) {
        const std::optional<std::int32_t> cost = compose_cost(first->grade());
        if (!cost) return refuse_pick(TYPE);
        charge = charge_of(shop_enum::PAY_TYPE_GOLD, *cost);
        if (!charge) return refuse_pick(TYPE);
    }
    const std::int32_t made = table.get_random_card_index_using_grade(first->grade() + 1);
    // A negative index must not become a key in counts.
    if (0 > made) return refuse_pick(TYPE);
    std::map<std::int32_t, std::int64_t> counts{{in_first, copies(in_first) - NEED},
                                                {in_second, copies(in_second) - NEED}};
    // The made card comes from the grade above, so its entry does not overwrite those of the two
    // cards put in.
    counts[made] = copies(made) + 1;
    if (!store_counts(counts, charge)) return refuse_pick(TYPE);
    dispatch_pick(made, TYPE);
    return true;
}

// The pointers lead into the card table's own rows, so they hold only until that table is rebuilt
// or sorted again.
std::vector<const card_data*> card_manager::get_data_vec_using_grade(std::uint32_t in_grade) const {
    std::vector<const card_data*> owned;
    for (const card_data& row : local_data::getInstance().data())
        if (row.grade() == in_grade && 0 != copies(row.index())) owned.push_back(&row);
    // Most copies first. The stable sort leaves equal counts in table order: copies of 2, 5 and 2
    // come out as the 5, then both 2s as the table lists them.
    std::stable_sort(owned.begin(), owned.end(),
                     [](const card_data* in_a, const card_data* in_b) { return copies(in_a->index()) > copies(in_b->index()); });
    return owned;
}

bool card_manager::check_show_suggest_popup_stage() const {
    if (game::save_data::getInstance().did_show_card_suggest_today()) return false;
    const stage_data::info::stage_info_manager& stages = stage_data::info::stage_info_manager::getInstance();
    if (-1 == stages.recent_play_level() || !stages.is_clear_stage(SUGGEST_STAGE_LV, 0)) return false;
    // Drawn after the other conditions, so a random number is used only when the popup could be
    // shown. A higher SUGGEST_SKIP_CHANCE makes the popup rarer.
    if (rt::loop::current().rng().next() < SUGGEST_SKIP_CHANCE) return false;
    return game::game_manager::getInstance().show_popup(
        POPUP_CARD_SUGGEST,
        rt::payload(rt::payload_record{{"text", lang::text_of(lang::lang_enum::TXT_CARD_SUGGEST_STAGE)}}));
}

// Has no random skip, unlike the stage check: with enough plays in the session, each call asks for
// the popup until the day's flag is set.
bool card_manager::check_show_suggest_popup_survival() const {
    if (game::save_data::getInstance().did_show_card_suggest_today()) return false;
    if (survival::survival_manager::getInstance().current_session_play_count() < SUGGEST_SURVIVAL_MIN_PLAYS) return false;
    return game::game_manager::getInstance().show_popup(
        POPUP_CARD_SUGGEST,
        rt::payload(rt::payload_record{{"text", lang::text_of(lang::lang_enum::TXT_CARD_SUGGEST_SURVIVAL)}}));
}

// The result of show_popup is not passed on: this opener and the two below return true on every
// call, while the suggestion checks return what show_popup answers.
bool card_manager::show_card_shop(std::int32_t in_card, std::int32_t in_pick_type) {
    game::game_manager::getInstance().show_popup(
        POPUP_CARD_SHOP, rt::payload(rt::payload_record{{"pick_card_index", in_card}, {"pick_type", in_pick_type}}));
    return true;
}

bool card_manager::show_reinforce(std::int32_t in_tab, std::int32_t in_card) {
    game::game_manager::getInstance().show_popup(
        POPUP_CARD_REINFORCE, rt::payload(rt::payload_record{{"tab_index", in_tab}, {"card_index", in_card}}));
    return true;
}

bool card_manager::show_compose(std::int32_t in_tab, std::int32_t in_card) {
    game::game_manager::getInstance().show_popup(
        POPUP_CARD_COMPOSE, rt::payload(rt::payload_record{{"tab_index", in_tab}, {"card_index", in_card}}));
    return true;
}

}  // namespace logic::card
