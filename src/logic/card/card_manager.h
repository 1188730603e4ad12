#pragma once
// The two equip slots and when the card features open. A slot may hold a
// card equipped for one run only (a rented card) without saving: the slots
// the store keeps are held apart from the slots in force, so a later save
// (any change of a count) never writes the rented card.
// Its events are raised on the instance itself, each a value of its own
// type: refresh_event when a slot changes (or -1, both), pick_event when a
// card was drawn, reinforced or composed.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "logic/card/card_data.h"
#include "logic/card/card_enum.h"
#include "logic/shop/shop_enum.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/io/local_store.h"

namespace logic::card {

class card_manager : public rt::event_dispatcher {
    struct guard {};

public:
    using json = rt::local_store::value;
    static constexpr const char* KEY_SLOT1 = "e_s1";
    static constexpr const char* KEY_SLOT2 = "e_s2";
    static constexpr std::uint32_t COMPOSE_STAGE_LV = 20;
    static constexpr unsigned POPUP_CARD_SHOP = 4;
    static constexpr unsigned POPUP_CARD_COMPOSE = 68;
    static constexpr unsigned POPUP_CARD_REINFORCE = 69;
    static constexpr unsigned POPUP_CARD_SUGGEST = 62;
    // The suggestion comes only once this stage is cleared, after 30 % of runs.
    static constexpr std::uint32_t SUGGEST_STAGE_LV = 30;
    static constexpr double SUGGEST_SKIP_CHANCE = 0.7;
    // Survival runs started this session before the survival suggestion may come.
    static constexpr std::int32_t SUGGEST_SURVIVAL_MIN_PLAYS = 2;
    // The card-shop lesson's step at its first pick.
    static constexpr std::uint32_t TUTORIAL_FIRST_PICK_STEP = 39;

    struct refresh_event {
        std::int32_t slot_index = -1;
    };
    struct pick_event {
        std::int32_t index = -1;
        std::int32_t pick_type = card_enum::PICK_TYPE_NORMAL;
    };

    explicit card_manager(guard) {}
    static card_manager& getInstance();

    // -1 when empty or for a slot of 2 or more.
    std::int32_t get_equip_index(std::uint32_t in_slot) const;
    bool already_equip(std::int64_t in_card) const;
    // Puts a card (-1 empties) into a slot: refused for a slot of 2 or
    // more, for the second slot while it is locked (unless in_is_force),
    // and, with the same-kind message, for the card of the other slot or
    // a card of the other slot's non-zero kind. Saves and raises
    // refresh_event as asked.
    bool set_equip_index(std::uint32_t in_slot, std::int32_t in_card, bool in_need_save, bool in_need_dispatch,
                         bool in_need_send_server, bool in_is_force);
    // Both slots empty, saved.
    void reset();
    // The slots of a stored object, without the equip rules or an event.
    void load(const json& in_object);
    // The slots in force become the slots the store keeps (the server's
    // slots after a login); not saved here.
    void keep_slots() { saved_slots_ = slots_; }
    // The slots the store keeps.
    const std::array<std::int32_t, card_enum::MAX_SLOT>& saved_slots() const { return saved_slots_; }
    void dispatch_refresh(std::int32_t in_slot) { raise(refresh_event{in_slot}); }
    void dispatch_pick(std::int32_t in_card, std::int32_t in_pick_type) { raise(pick_event{in_card, in_pick_type}); }

    // A card drawn on the device: a grade by the draw's odds from
    // floor(random x 10000), then a card of that grade; -1 when the grade
    // has no card.
    std::int32_t calc_pick_normal_index() const;
    std::int32_t calc_pick_rare_index() const;
    std::int32_t calc_pick_above_a_index() const;
    // A card chosen elsewhere (the server, a message): one more copy, then
    // the card shop shows the pick. False for a negative card.
    bool pick_from_server(std::int64_t in_card, std::int32_t in_pick_type);

    // The card rules on the device (offline). Each refusal changes nothing,
    // raises pick_event -1 with the action's pick type and returns false.
    //
    // A normal pick: in the card-shop lesson its fixed card (card 0 at the
    // lesson's first pick, else card 1) free of charge; otherwise a draw by
    // the normal odds for the price of goods 90 (92 when continuing) in
    // gold. The charge and the copy are stored together: a kill between
    // the two writes is finished at the next start, never paid twice.
    bool pick_normal_client(bool in_is_tutorial, bool in_is_continuity);
    // A draw by the rare odds for the price of goods 91 (93) in rubies.
    bool pick_rare_client(bool in_is_continuity);
    // A draw by the above-A odds, free of charge (pick type 4).
    bool pick_above_a_client();
    // Refused when the card is its own material, has no copy, the material none, either is not
    // in the table, or (outside the lesson) the card's grade and level have
    // no cost or the gold is short. Else the cost is paid and the material
    // spent; by the chance the card gains a copy (pick_event with it, true)
    // or not (pick_event REINFORCE_FAIL_INDEX, false).
    bool reinforce_client(std::int32_t in_card, std::int32_t in_material, bool in_is_tutorial);
    // Refused unless two different cards have 5 copies each, are in the table and share
    // a grade whose next grade has a card, and (outside the lesson) the
    // grade's cost is in the table and the gold covers it. Else each loses
    // 5 copies and a card of the next grade gains one (pick type 3).
    bool compose_client(std::int32_t in_first, std::int32_t in_second, bool in_is_tutorial);
    // The success chance in percent: 0 for a negative grade, 100 when the
    // material's grade is not lower, else 100 / 2^(grades lower), cut.
    static std::int32_t calc_card_reinforce_probability(std::int64_t in_grade, std::int64_t in_material_grade);
    // The gold that raises the card one level, or that composes two cards
    // of its grade; none without a row (the action is then refused).
    std::optional<std::int32_t> reinforce_cost(std::int64_t in_card) const;
    std::optional<std::int32_t> compose_cost(std::int64_t in_grade) const;
    // The owned cards of a grade in table order, most copies first.
    std::vector<const card_data*> get_data_vec_using_grade(std::uint32_t in_grade) const;

    // The card screens, opened through the popup hooks: the card shop (a
    // pick to reveal, or -1, -1 for none), the reinforce and compose popups
    // on a tab (a grade, or -1) with a card (or -1).
    bool show_card_shop(std::int32_t in_card, std::int32_t in_pick_type);
    bool show_reinforce(std::int32_t in_tab, std::int32_t in_card);
    bool show_compose(std::int32_t in_tab, std::int32_t in_card);
    // The tabs the reinforce and compose popups last showed (-1 at start).
    std::int32_t prev_reinforce_tab() const { return prev_reinforce_tab_; }
    void set_prev_reinforce_tab(std::int32_t in_tab) { prev_reinforce_tab_ = in_tab; }
    std::int32_t prev_compose_tab() const { return prev_compose_tab_; }
    void set_prev_compose_tab(std::int32_t in_tab) { prev_compose_tab_ = in_tab; }

    // After a stage, on the world map: not shown today yet, a stage played
    // since the last reset, stage 30 cleared and a draw of 30 %; then the
    // card suggestion opens (the popup marks the day). True when it opened.
    bool check_show_suggest_popup_stage() const;
    // After a survival run that climbed no ranking: not shown today yet and
    // at least two survival runs started this session; no draw.
    bool check_show_suggest_popup_survival() const;

    // Back to the kept slots after a run (a card worn for that run only
    // goes): offline the card store is read again, logged in the server is
    // asked for the slots.
    void refresh_equip();

    // What the equipped cards do in a run: each walks slot 0, then slot 1,
    // skipping an empty slot and a card the table lacks, and sums the
    // ability values of one ability code.
    // (speed-up cards - slow-down cards) / 100: scales a chapter's speeds.
    double check_use_move_speed_card() const;
    // Experience cards / 100: scales a run's experience.
    double check_use_add_exp_card() const;
    // Seconds a blocked heroine struggles longer.
    std::int32_t check_use_add_time_card() const;
    // Shields against the sickle, the big enemies and any enemy.
    std::int32_t check_use_sickle_shield_card() const;
    std::int32_t check_use_big_monster_shield_card() const;
    std::int32_t check_use_all_monster_shield_card() const;
    // The largest match-4 range card (not a sum); 0 without one.
    std::uint32_t check_use_tile4_effect_card() const;
    std::int32_t check_use_add_combo_score_card() const;
    std::int32_t check_use_add_super_power_count_card() const;
    // The ability values of the gold cards, by card kind 3 (not ability 3,
    // the cook), in percent of the run's gold.
    std::int32_t check_use_add_gold_card() const;
    // No card changes the move limit or the tile missions.
    std::int32_t check_use_move_count_card() const { return 0; }
    double check_use_mission_count_card() const { return 0; }
    // The first equipped card with that ability code; -1 for none.
    std::int32_t get_equip_card_index_using_ability_type(std::uint32_t in_ability_type) const;
    // The level-row bonus in percent of two cards: a card of -1 is the card
    // of its slot (card 1 slot 0, card 2 slot 1), a count of -1 that card's
    // copies owned.
    std::int32_t calc_gold_add(std::int64_t in_card1 = -1, std::int64_t in_count1 = -1, std::int64_t in_card2 = -1,
                               std::int64_t in_count2 = -1) const;
    std::int32_t calc_score_add(std::int64_t in_card1 = -1, std::int64_t in_count1 = -1, std::int64_t in_card2 = -1,
                                std::int64_t in_count2 = -1) const;

    bool is_enable_use_card_shop() const;
    bool is_enable_use_additional_slot() const;
    bool is_enable_use_compose() const;

private:
    // A draw paid at the goods' shown price from the player's balance.
    bool pick_paid(std::int32_t in_card, shop::goods_id in_goods, std::int32_t in_pick_type);
    // pick_event -1: the action came to nothing. False.
    bool refuse_pick(std::int32_t in_pick_type);

    std::array<std::int32_t, card_enum::MAX_SLOT> slots_{-1, -1};
    std::int32_t prev_reinforce_tab_ = -1;
    std::int32_t prev_compose_tab_ = -1;
    std::array<std::int32_t, card_enum::MAX_SLOT> saved_slots_{-1, -1};
};

}  // namespace logic::card
