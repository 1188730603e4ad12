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

#include "logic/card/card_enum.h"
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

    bool is_enable_use_card_shop() const;
    bool is_enable_use_additional_slot() const;
    bool is_enable_use_compose() const;

private:
    std::array<std::int32_t, card_enum::MAX_SLOT> slots_{-1, -1};
    std::array<std::int32_t, card_enum::MAX_SLOT> saved_slots_{-1, -1};
};

}  // namespace logic::card
