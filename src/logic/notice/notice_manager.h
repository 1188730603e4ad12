#pragma once
// The notices the server sent last, by position, and the rule that decides
// which of them may show by themselves on arrival at the world map. Emptied
// by each answer and at logout.
#include <cstdint>
#include <map>

#include "logic/notice/info/notice_info_data.h"
#include "logic/notice/notice_data.h"

namespace logic::notice {

class notice_manager {
    struct guard {};

public:
    explicit notice_manager(guard) {}
    static notice_manager& getInstance();

    void reset() { data_.clear(); }
    // Held under its idx, replacing one held there; true.
    bool push(const notice_data& in_data);
    // Null when none is held under that idx.
    const notice_data* get_data(std::uint32_t in_index) const;
    // Every notice held, also those at a position without a slot.
    std::uint32_t total_count() const { return static_cast<std::uint32_t>(data_.size()); }

    // Whether the notice may show by itself today, given its slot's
    // memory: not after "not today" was ticked on it today, only for a
    // picture or a text, and by its show type (always; once a day; only
    // while the slot was never shown; any other type never).
    static bool is_enable_show_auto(const notice_data& in_notice, const info::notice_info_data& in_slot,
                                    const info::calendar_day& in_today);

private:
    std::map<std::uint32_t, notice_data> data_;
};

}  // namespace logic::notice
