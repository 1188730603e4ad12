#pragma once
// The season's remaining time on the lobby: written from the survival
// record's minutes as days, hours and minutes, and counted down one minute
// a minute on the runtime clock while the lobby shows. When the count runs
// out before the server says the season is over, it holds at one minute
// and asks the end time again each minute, never while its own question is
// still unanswered.
#include <cstdint>
#include <string>

#include "runtime/core/timers.h"

namespace ui::popups::survival_ready {

class lobby_face;

class remain_time {
public:
    static constexpr double TICK_MS = 60000;

    explicit remain_time(lobby_face* in_owner) : owner_(in_owner) {}
    ~remain_time() { stop(); }
    remain_time(const remain_time&) = delete;
    remain_time& operator=(const remain_time&) = delete;

    // An end-time answer of in_minutes: false, stopping the count, below
    // one minute; otherwise the line is written and the count runs while
    // the lobby shows.
    bool set_time(std::int32_t in_minutes);
    // The line and the record's minutes stay as they are.
    void stop();
    // Stops and forgets the lobby.
    void clear();
    bool running() const { return timer_.active(); }

    // "1일 1시간 " for 1,500 minutes: each unit above 0 with its short word,
    // days and hours followed by a space.
    static std::string time_text(std::int32_t in_minutes);

private:
    void tick();
    void write_line();

    lobby_face* owner_;
    rt::timer_handle timer_;
    bool asking_ = false;
};

}  // namespace ui::popups::survival_ready
