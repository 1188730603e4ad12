#pragma once
// The progress of the five full sets, as far as the screens outside the
// dress room read it: experience, the experience before its latest change
// and the level. The dress store that keeps them on the device arrives with
// the dress room; until then the progress lives for one session, starting
// with none, and changes only through set_exp.
#include <array>
#include <cstdint>
#include <functional>

namespace logic::dress_room::full_set::info {

class full_set_info_manager {
    struct guard {};

public:
    static constexpr std::uint32_t SET_COUNT = 5;

    // Told when a set's level rises, so that the level-up popup can wait
    // in the popup queue; the popup layer sets it.
    using level_up_fn = std::function<void(std::uint32_t in_full_set_index)>;

    explicit full_set_info_manager(guard) {}
    static full_set_info_manager& getInstance();

    // The set's experience; -1 for an index of 5 or more.
    std::int64_t get_exp(std::uint32_t in_full_set_index) const;
    // The experience before its latest change (the experience itself until
    // it first changes); -1 for an index of 5 or more.
    std::int64_t get_prev_exp(std::uint32_t in_full_set_index) const;
    // The stored level; 0 for an index of 5 or more.
    std::uint32_t get_level(std::uint32_t in_full_set_index) const;
    // The set's score and gold bonus in percent at its level; 0 for an
    // index of 5 or more or a set the full-set table lacks.
    std::uint32_t score_add(std::uint32_t in_full_set_index) const;
    std::uint32_t gold_add(std::uint32_t in_full_set_index) const;
    // A changed value becomes the experience and the old one the previous
    // experience; a level that rises is stored and reported. False for an
    // index of 5 or more or an unchanged value.
    bool set_exp(std::uint32_t in_full_set_index, std::int64_t in_exp);
    // Back to no experience for every set (a new player on this device).
    void reset();

    // The popup layer hears every player's level-ups; it is given once, when
    // the program starts.
    static void set_level_up_listener(level_up_fn in_listener);

private:
    struct progress {
        std::int64_t exp = 0;
        std::int64_t prev_exp = 0;
        std::uint32_t level = 0;
    };
    std::array<progress, SET_COUNT> sets_{};
};

}  // namespace logic::dress_room::full_set::info
