#pragma once
// The five notice slots, numbered 0 to 4, made on first use and kept for
// the whole process: a logout leaves them as they are, since they belong
// to the device's notice positions, not to a player.
#include <array>
#include <cstdint>

#include "logic/notice/info/notice_info_data.h"
#include "logic/notice/notice_enum.h"

namespace logic::notice::info {

class notice_info_manager {
    struct guard {};

public:
    explicit notice_info_manager(guard) {}
    static notice_info_manager& getInstance();

    // Null for a number outside 0 to 4.
    notice_info_data* get_info(std::uint32_t in_index);

private:
    std::array<notice_info_data, notice_enum::MAX_COUNT> slots_{};
};

}  // namespace logic::notice::info
