#pragma once
// One card the player has: how many copies are owned (the card's level).
#include <cstdint>

#include "runtime/io/local_store.h"

namespace logic::card {

class card_info {
public:
    using json = rt::local_store::value;
    static constexpr const char* KEY_COUNT = "count";

    explicit card_info(std::uint32_t in_index) : index_(in_index) {}

    void reset() { count_ = 0; }
    json save() const;
    // False for a null object; a count that is missing or no number reads 0.
    bool load(const json& in_object);
    // Negative counts become 0.
    void load_by_server(std::int64_t in_count) { count_ = in_count < 0 ? 0 : in_count; }

    std::uint32_t index() const { return index_; }
    std::int64_t count() const { return count_; }
    void set_count(std::int64_t in_value) { count_ = in_value; }

private:
    std::uint32_t index_;
    std::int64_t count_ = 0;
};

}  // namespace logic::card
