#pragma once
// The card feature's link to the game server, and the entry points the
// card screens call for a player's action. Logged in, an action sends its
// request and the server's answer decides the card and the outcome;
// offline, the same action is settled on the device by the card rules of
// card_manager (pick_normal_client, reinforce_client, ...). Either way the
// result reaches the screens as card_manager's events:
//
// - pick_event {index, pick_type} when a card was drawn (pick type 0 normal,
//   1 rare), reinforced (2; index REINFORCE_FAIL_INDEX when the
//   reinforcement failed) or composed (3);
// - pick_event with index -1 (and the action's pick type) when the action
//   came to nothing: refused on the device, refused or garbled by the
//   server, or answered with a card the card table does not know. Nothing
//   was added then; a screen that waits for the answer lets the player act
//   again (the card shop otherwise ignores index -1);
// - refresh_event when the equip slots change.
//
// Online, one action is in flight at a time: while is_busy() a second
// pick, reinforce or compose is refused (false, no event), so a double tap
// pays once. The busy circle covers the game while reinforce or compose
// waits; the paid picks go through the shop's purchase, which shows it.
// A reinforce or compose is kept in the card store until its answer is
// written with the copies it changes; one a kill left there is sent again
// (same unique_str) at the next login before anything of the server's
// record is read, its cost then charged on the device until the server's
// gold is read back, or settled by the server's copies and gold.
//
// It also reads the owned copies and the slots in the player's-data batch
// after a login (and after an offline change went up), and sends equip
// changes.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "loading/loading_hold.h"
#include "logic/card/save_data.h"
#include "logic/game/record_merge.h"
#include "logic/shop/shop_enum.h"

namespace logic::card {

class card_connect_manager {
    struct guard {};

public:
    explicit card_connect_manager(guard) {}
    card_connect_manager(const card_connect_manager&) = delete;
    card_connect_manager& operator=(const card_connect_manager&) = delete;

    static card_connect_manager& getInstance();

    // The player's actions. True when the action went out (online) or was
    // settled (offline: the *_client result); false, with pick_event -1
    // raised, when it was refused at once; false without an event while
    // another action is in flight.
    //
    // A normal pick; is_tutorial in the card-shop lesson (its fixed cards,
    // nothing charged), is_continuity for the reveal's pick-again price.
    bool pick_normal(bool in_is_tutorial, bool in_is_continuity);
    // A rare pick, paid with rubies.
    bool pick_rare(bool in_is_continuity);
    // Raises in_card with one copy of in_material (the material is spent
    // whether or not the chance holds).
    bool reinforce(std::int32_t in_card, std::int32_t in_material, bool in_is_tutorial);
    // Five copies each of two cards of one grade into a card one grade up.
    bool compose(std::int32_t in_first, std::int32_t in_second, bool in_is_tutorial);
    // An action waits for its answer.
    bool is_busy() const { return busy_.has_value(); }

    // The shop's purchase answer of a paid pick (the shop hands on one
    // answer per purchase): the card the server drew, or none when the
    // purchase was refused or its answer unreadable. A card the card table
    // does not know adds nothing and counts as a refusal.
    void on_pick_answered(std::optional<std::int64_t> in_card, std::int32_t in_pick_type);

    // "get_card_have_req", counted in the player's-data batch: replaces the
    // owned copies, then asks for the slots; in_then follows the answer,
    // whatever it held.
    void send_get_have_req(std::function<void()> in_then = {});
    // "get_card_equip_req": the slots the server keeps, put in under the
    // equip rules; refresh_event -1 follows.
    void send_get_equip_req();
    // "equip_card_req" (card -1 empties the slot); the answer puts the
    // server's card into the slot, saved, with refresh_event.
    void send_equip_req(std::uint32_t in_slot, std::int32_t in_card);
    // "card_compose_tuto_add_card_req": the compose lesson's two cards.
    void compose_tuto_add_card();
    // The two slots' cards, as an offline change names them (choices).
    static game::record_merge::table equipped();
    // At a login, before the server's record is read or the device's is
    // uploaded: a reinforce or compose a kill left pending is sent again
    // and its answer applied, the cost it was sent with charged on the
    // device's gold (the server charged it, the device never heard), in the
    // same store write; then in_then. in_then at once when none is pending.
    static void settle_pending(std::function<void()> in_then);

private:
    struct action {
        std::int32_t pick_type = 0;
        bool is_tutorial = false;
    };
    // A paid pick through the shop's purchase at the shown price.
    bool buy_pick(shop::goods_id in_goods, action in_action);
    // What a reinforce or compose answer changes: the copies it sets and
    // the card the pick event shows.
    struct outcome {
        std::map<std::int32_t, std::int64_t> counts;
        std::int32_t shown = -1;
    };
    // Sends an action's request under the circle, kept in the card store as
    // pending (with the gold it costs) first; false when it could not go.
    bool send_action(std::int32_t in_first, std::int32_t in_second, std::int64_t in_cost, action in_action);
    static bool send_pending(const save_data::pending_action& in_action,
                             std::function<void(const std::vector<std::string>&)> in_on_answer);
    static std::optional<outcome> read_outcome(std::int32_t in_pick_type, const std::vector<std::string>& in_answer);
    static void apply_outcome(const std::optional<outcome>& in_outcome,
                              std::optional<save_data::charge> in_charge = std::nullopt);
    void on_pick_tuto_ans(const std::vector<std::string>& in_answer);
    void on_action_ans(const std::vector<std::string>& in_answer);
    void on_equip_ans(const std::vector<std::string>& in_answer);
    void on_get_equip_ans(const std::vector<std::string>& in_answer);
    void on_compose_tuto_add_card_ans(const std::vector<std::string>& in_answer);
    // Ends the waiting action; its pick type, or none when nothing waited
    // (an answer that came twice).
    std::optional<action> finish_action();
    // A failed action: the lesson ends when it ran one, the error popup
    // shows and the screens hear pick_event -1.
    void fail_action(const action& in_action);

    std::optional<action> busy_;
    loading::loading_hold circle_;
};

}  // namespace logic::card
