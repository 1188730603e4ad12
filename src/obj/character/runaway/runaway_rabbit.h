#pragma once
// The rabbit runaway, drawn by the zizi figure: it waits out of sight above
// the board until the game screen moves it, runs with its back view, shows
// its slowed view while hurt and its caught view once caught.
#include <memory>

#include "obj/character/runaway/runaway.h"
#include "runtime/events/event_dispatcher.h"

namespace obj::character::runaway {

class zizi;

class runaway_rabbit : public runaway {
public:
    // Column 3 less 20, out of sight above.
    static constexpr double START_X = 6 + 108 * 3 - 20;
    static constexpr double HIDDEN_Y = -300;
    // Its lowest place lies this far above the heroine's line.
    static constexpr double BOTTOM_OFFSET = 100;

    runaway_rabbit();
    ~runaway_rabbit() override;

    bool reset(double in_hurt_duration) override;
    bool set_hurt() override;
    bool set_caught() override;
    bool set_escape() override;
    bool clear() override;

    zizi* figure() const { return zizi_.get(); }

private:
    void init();

    std::shared_ptr<zizi> zizi_;
    rt::subscription added_;
    rt::subscription loaded_;
};

}  // namespace obj::character::runaway
