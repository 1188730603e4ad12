#pragma once
// The progress of one full set: experience (and the experience before its
// latest change, where the result screen's gauge starts), the level it has
// reached, that level's score and gold bonuses, and whether it is owned.
#include <cstdint>

#include "runtime/io/local_store.h"

namespace logic::dress_room::full_set::info {

class full_set_info {
public:
    static constexpr std::int64_t MIN_EXP = 0;
    static constexpr std::int64_t MAX_EXP = 100000;
    static constexpr const char* KEY_EXP = "exp";
    static constexpr const char* KEY_BUY = "buy";

    using json = rt::local_store::value;

    // Start values, not yet initialised: the first experience it receives
    // only sets it.
    explicit full_set_info(std::uint32_t in_index);

    // No experience, at the level that gives, owned only for set 0;
    // initialised. True.
    bool reset();
    json save() const;
    // From a stored {"exp", "buy"}; false for anything else (set 0 stays owned).
    bool load(const json& in_data);
    // The server's experience of an owned set.
    bool load_by_server(std::int64_t in_exp);
    // A new experience; false when the record is initialised and the value
    // unchanged. The dress store is saved; a level rise queues the level-up
    // (once however many levels), pays its reward offline and, for set 0,
    // checks the heroine-level challenges. A fall never lowers the level.
    bool set_exp(std::int64_t in_value);
    // Recomputes the bonuses from the stored level. True.
    bool refresh();

    std::uint32_t index() const { return index_; }
    std::int64_t exp() const { return exp_; }
    std::int64_t prev_exp() const { return prev_exp_; }
    std::uint32_t level() const { return level_; }
    void set_level(std::uint32_t in_level);
    bool did_init() const { return did_init_; }
    std::int32_t score_add() const { return score_add_; }
    std::int32_t gold_add() const { return gold_add_; }
    bool is_bought() const { return is_bought_; }
    void set_is_bought(bool in_value) { is_bought_ = in_value; }

private:
    void clamp();
    void compute_level();
    void check_level_up();

    std::uint32_t index_;
    std::int64_t exp_ = 0;
    std::int64_t prev_exp_ = 0;
    std::uint32_t level_ = 0;
    bool did_init_ = false;
    std::int32_t score_add_ = 0;
    std::int32_t gold_add_ = 0;
    bool is_bought_ = false;
};

}  // namespace logic::dress_room::full_set::info
