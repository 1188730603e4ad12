#pragma once
// The big combo banner: on every tenth combo step the count rises into the
// middle of the screen, the step's bonus fades in under it, and after a
// short hold the whole banner fades away. A voice cheers by count.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/container.h"
#include "sound/sound_enum.h"
#include "stages/game/game_ui/combo/tween_combo.h"

namespace stages::game::game_ui::combo {
class combo_count;
}

namespace stages::game::game_ui::combo_big {

class layer_combo;
class layer_score;

class combo_big : public rt::container {
public:
    // The size the UI layer centres it by.
    static constexpr double WIDTH = 518;
    static constexpr double HEIGHT = 196;
    static constexpr double SCORE_Y = 110;
    static constexpr double RISE = 131;
    static constexpr double RISE_SEC = 0.2;
    static constexpr double SCORE_SEC = 0.1;
    static constexpr double HOLD_SEC = 0.5;
    static constexpr double FADE_SEC = 0.3;

    combo_big();
    ~combo_big() override;

    void show(std::int32_t in_combo, std::uint32_t in_score);
    void hide();
    void reset() { hide(); }
    // Only hides.
    void set_visible(bool in_visible) {
        if (!in_visible) hide();
    }
    // Nothing to release: the rows go with the banner.
    bool clear() { return true; }
    std::shared_ptr<combo::combo_count> init_count_vec_internal(double in_x, double in_y,
                                                                const std::array<std::string, 10>& in_names);

    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }

    // The cheer of a count; none at 50.
    static std::optional<sound::sound_id> voice_of(std::int32_t in_combo);

    const layer_combo* combo_row() const { return layer_combo_.get(); }
    const layer_score* score_row() const { return layer_score_.get(); }
    bool is_animating() const { return tween_.is_playing(); }

private:
    void build();
    void show_score();
    void hold_and_fade();

    std::shared_ptr<layer_combo> layer_combo_;
    std::shared_ptr<layer_score> layer_score_;
    combo::tween_combo tween_;
};

}  // namespace stages::game::game_ui::combo_big
