#pragma once
// The player's random box: the free picks and free re-picks left, the
// picked box (kept in the store) and the box in use for the runs (held in
// memory only: set from the pick at each survival start and in force for
// every later run, survival or story, until the next survival start, a
// use answer that disagrees, or the next start of the application). The
// run reads the box in use through the calc_* values.
//
// Indexes are held as the Base64 text of their decimal digits; a text
// that decodes to nothing, or to no number, is no box (-1).
//
// Offline the draw is a uniform choice over the table's rows, paid with a
// free pick while one is left, else with the catalogue price in gold. The
// gold and the pick are written together (save_data's pending balance), so
// a kill between the two writes neither loses the pick nor charges twice.
#include <cstdint>
#include <optional>
#include <string>

#include "logic/random_box/random_box_data.h"
#include "runtime/codec/json_codec.h"
#include "runtime/events/event_dispatcher.h"

namespace logic::random_box {

class random_box_manager : public rt::event_dispatcher {
    struct guard {};

public:
    static constexpr const char* KEY_REMAIN_FREE_PICK_COUNT = "r_f_c";
    static constexpr const char* KEY_REMAIN_FREE_PICK_AGAIN_COUNT = "r_f_a_c";
    static constexpr const char* KEY_PICK_INDEX_CRYPT = "p_i_c";

    // The free counts are known.
    struct get_free_count_received_event {};
    // A free pick's (or re-pick's) answer: the picked index, -1 when none
    // was left, UNREAD_ANSWER when the answer could not be read.
    struct free_pick_received_event {
        std::int32_t index = 0;
    };
    struct free_pick_again_received_event {
        std::int32_t index = 0;
    };
    // A box drawn offline or bought: is_pick for a first pick, false for a
    // re-pick.
    struct pick_received_event {
        std::int32_t pick_index = 0;
        bool is_pick = true;
    };
    // The pick changed.
    struct refresh_event {};

    explicit random_box_manager(guard) {}
    random_box_manager(const random_box_manager&) = delete;
    random_box_manager& operator=(const random_box_manager&) = delete;
    static random_box_manager& getInstance();

    // Takes the store's "i" object (whole numbers and the pick text) and
    // clears the box in use; false, changing nothing, for no object.
    bool load(const rt::json_value& in_info);
    rt::json_value save() const;

    // The offline draws. False, changing nothing, for an empty table, no
    // price for the goods or gold below it.
    bool pick_local();
    bool pick_again_local();

    // A free pick's answer, read by the connect manager: none for an
    // answer that could not be read.
    void on_free_pick_answered(std::optional<std::int32_t> in_index, bool in_is_again);
    // A bought box (goods 95 or 96): the purchase answer's index.
    void on_pick_bought(std::int32_t in_index, bool in_is_pick);
    // A bought box the server refused: pick_received_event with NO_BOX, so
    // the box popup takes its buttons back (the purchase told the player).
    void on_pick_refused(bool in_is_pick);
    // The server's pick.
    void on_server_pick(std::int32_t in_index);

    void reset_pick();
    // The box in use takes the pick; the pick is cleared.
    void use_random_box();

    // The box in use's value when it is of the kind named, else 0.
    std::int32_t calc_fever_time() const;
    std::int32_t calc_start_dash_distance() const;
    std::int32_t calc_combo_score() const;
    std::int32_t calc_struggle_time() const;
    std::int32_t calc_defend_sickle_count() const;
    std::int32_t calc_defend_big_monster_count() const;
    std::int32_t calc_defend_all_monster_count() const;
    // Value x -0.01 for a slower board, else 0.
    double calc_move_speed() const;

    std::int32_t remain_free_pick_count() const { return remain_free_pick_count_; }
    // Below 0 is kept as 0. Saved.
    void set_remain_free_pick_count(std::int32_t in_count);
    std::int32_t remain_free_pick_again_count() const { return remain_free_pick_again_count_; }
    void set_remain_free_pick_again_count(std::int32_t in_count);
    // Both counts in one write.
    void set_free_counts(std::int32_t in_pick, std::int32_t in_pick_again);
    std::int32_t pick_index() const { return read_index(pick_index_crypt_); }
    // Saved.
    void set_pick_index(std::int32_t in_index);
    std::int32_t use_index() const { return read_index(use_index_crypt_); }

    static std::string write_index(std::int32_t in_index);
    static std::int32_t read_index(const std::string& in_text);

private:
    bool draw_local(bool in_is_again);
    std::int32_t calc(std::int32_t in_type) const;
    void save_store() const;

    std::int32_t remain_free_pick_count_ = 0;
    std::int32_t remain_free_pick_again_count_ = 0;
    std::string pick_index_crypt_;
    std::string use_index_crypt_;
};

}  // namespace logic::random_box
