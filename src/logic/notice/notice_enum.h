#pragma once
// The notices' constants: the page kinds, when a notice may show by
// itself, and the number of notice slots (and pages).
#include <cstdint>

namespace logic::notice {

struct notice_enum {
    // A record of kind none is dropped when the answer is read.
    static constexpr std::uint32_t TYPE_NONE = 0;
    // A picture loaded from the notice's img_url.
    static constexpr std::uint32_t TYPE_IMAGE = 1;
    // The notice's text.
    static constexpr std::uint32_t TYPE_TEXT = 2;

    static constexpr std::uint32_t SHOW_TYPE_ALWAYS = 0;
    static constexpr std::uint32_t SHOW_TYPE_ONCE_A_DAY = 1;
    // Only while its slot was never shown.
    static constexpr std::uint32_t SHOW_TYPE_ONCE = 2;

    static constexpr std::uint32_t MAX_COUNT = 5;
};

}  // namespace logic::notice
