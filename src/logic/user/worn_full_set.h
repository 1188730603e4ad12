#pragma once
// The costume set the player wears and its experience, as the user record's
// requests read and apply them: the worn set is uploaded with the sync and
// the server's my-info answer brings the worn set and its experience back.
// The dress room keeps the sets and gives its answers here when the
// program starts; without them the player wears the default set 0.
#include <cstdint>
#include <functional>

namespace logic::user {

class worn_full_set {
    struct guard {};

public:
    static constexpr std::uint32_t DEFAULT_FULL_SET_INDEX = 0;

    // What the dress room answers; every member must be set.
    struct dress_room {
        std::function<std::uint32_t()> current_full_set_index;
        // The server's experience of a set, with what the device added
        // without the server laid on; false for a set without a record.
        std::function<bool(std::uint32_t in_set, double in_exp)> set_exp;
        // Wears an owned set without telling the server; false when nothing changed.
        std::function<bool(std::uint32_t in_set)> set_current_full_set;
    };

    explicit worn_full_set(guard) {}
    worn_full_set(const worn_full_set&) = delete;
    worn_full_set& operator=(const worn_full_set&) = delete;

    static worn_full_set& getInstance();

    void set_dress_room(dress_room in_room) { room_ = std::move(in_room); }

    std::uint32_t current_full_set_index() const;
    bool set_exp(std::uint32_t in_set, double in_exp);
    bool set_current_full_set(std::uint32_t in_set);

private:
    dress_room room_;
};

}  // namespace logic::user
