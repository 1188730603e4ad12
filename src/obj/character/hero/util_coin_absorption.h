#pragma once
// The coins that fly to the heroine as she runs past them: the cells round
// her that she draws coins from, by the full set she wears (the magician's
// set reaches two columns and rows farther and sweeps two rows ahead).
#include <cstdint>
#include <vector>

namespace stages::game {
class istage_field;
}

namespace obj::character::hero {

class util_coin_absorption {
public:
    struct offset {
        int dx = 0;
        int dy = 0;
    };
    static constexpr double FLIGHT_SEC = 0.5;
    // Where on her the coins land.
    static constexpr double DESTINATION_OFFSET = 30;

    explicit util_coin_absorption(stages::game::istage_field& in_owner) : owner_(&in_owner) {}

    // The cells for that full set.
    void refresh(std::uint32_t in_full_set_index);
    // Takes every coin in the pattern round her cell.
    void absorb(int in_col, int in_row, double in_hero_x, double in_hero_y);
    void clear() { owner_ = nullptr; }

    const std::vector<offset>& pattern() const { return pattern_; }
    // How many leading offsets are relative to her column (the rest name board columns).
    std::size_t relative_count() const { return relative_count_; }

private:
    stages::game::istage_field* owner_;
    std::vector<offset> pattern_;
    std::size_t relative_count_ = 0;
};

}  // namespace obj::character::hero
