#pragma once
// A word banner drawn as one picture, centred on the screen, running the
// banner cycle. A show while it is on screen changes nothing, and so does a
// hide while it is off screen.
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "sound/sound_enum.h"
#include "stages/game/game_ui/word/word_cycle.h"

namespace stages::game::game_ui::word {

class picture_banner : public rt::container {
public:
    static constexpr double SCREEN_WIDTH = 768;

    void show();
    void hide();
    // Drops the cycle and hides at once.
    void reset() { cycle_.reset(); }
    bool clear();

    const rt::image* picture() const { return picture_.get(); }
    bool is_fading() const { return cycle_.is_fading(); }

protected:
    picture_banner(const std::string& in_picture, word_cycle::timing in_timing,
                   std::optional<sound::sound_id> in_sound = std::nullopt);
    // Hides while fading too when false (the mission clear plays both fades in full).
    virtual bool can_hide_while_fading() const { return true; }

private:
    std::shared_ptr<rt::image> picture_;
    word_cycle cycle_;
    std::optional<sound::sound_id> sound_;
};

// The start of play.
class start : public picture_banner {
public:
    start();
};

// The heroine moved with no moves left.
class out_of_move : public picture_banner {
public:
    out_of_move();
};

// The runaway of a chase stage got away.
class chase_fail : public picture_banner {
public:
    chase_fail();
};

// A run that ends without a star: on screen for the whole end state.
class fail : public picture_banner {
public:
    fail();
};

// The stage's mission is complete: a slow fade in, then straight out again.
class mission_clear : public picture_banner {
public:
    mission_clear();

protected:
    bool can_hide_while_fading() const override { return false; }
};

}  // namespace stages::game::game_ui::word
