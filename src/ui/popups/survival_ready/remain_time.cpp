/*
 * Writes the season's remaining time to the lobby and counts it down. The minutes live in the
 * shared survival_manager, not here: set_time stores a server answer there, and tick lowers it and
 * asks the server again once it runs out.
 */
#include "ui/popups/survival_ready/remain_time.h"

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/survival/connect_manager.h"
#include "logic/survival/survival_manager.h"
#include "logic/util/util_time.h"
#include "runtime/core/loop.h"
#include "ui/popups/survival_ready/lobby_face.h"

namespace ui::popups::survival_ready {

namespace {

using logic::lang::lang_enum;
using logic::lang::text_of;

logic::survival::survival_manager& manager() { return logic::survival::survival_manager::getInstance(); }

}  // namespace

std::string remain_time::time_text(std::int32_t in_minutes) {
    // Minutes are turned into the unit time_to_str takes. 90 minutes give an hour part of 1 and a
    // minute part of 30; a part of 0 is left out.
    const auto parts = logic::util::util_time::time_to_str(static_cast<double>(in_minutes) * logic::util::util_time::MIN);
    if (!parts) return "";
    std::string text;
    if (0 < parts->day()) text += std::to_string(parts->day()) + text_of(lang_enum::TXT_TIME_DAY_BRIEF) + " ";
    if (0 < parts->hour()) text += std::to_string(parts->hour()) + text_of(lang_enum::TXT_TIME_HOUR_BRIEF) + " ";
    if (0 < parts->min()) text += std::to_string(parts->min()) + text_of(lang_enum::TXT_TIME_MIN_BRIEF);
    return text;
}

bool remain_time::set_time(std::int32_t in_minutes) {
    // Any answer, even one below a minute, settles the open question.
    asking_ = false;
    if (in_minutes < 1) {
        stop();
        return false;
    }
    manager().set_remain_time(in_minutes);
    write_line();
    // A running timer is kept, so a new answer neither adds a second one nor shifts the beat.
    // While the lobby is hidden the line is written but no count starts.
    if (owner_ && owner_->is_lobby_visible() && !running())
        timer_ = rt::loop::current().call_every_ms(TICK_MS, [this] { tick(); });
    return true;
}

void remain_time::tick() {
    // From 3 the ticks write 2, then 1; the next finds 0 left, holds the record at 1 and asks.
    const std::int32_t left = manager().remain_time() - 1;
    if (left >= 1) {
        manager().set_remain_time(left);
        write_line();
        return;
    }
    manager().set_remain_time(1);
    if (asking_) return;
    // Stays false when the request reports false, so the next tick tries again.
    asking_ = logic::survival::connect_manager::getInstance().send_get_end_time_req();
}

void remain_time::write_line() {
    if (!owner_) return;
    owner_->set_remain_time_text(
        logic::lang::lang_format::fill(text_of(lang_enum::TXT_SURVIVAL_REMAIN_TIME), {time_text(manager().remain_time())}));
}

void remain_time::stop() { timer_.cancel(); }

void remain_time::clear() {
    stop();
    // Without an owner, write_line does nothing and set_time starts no timer.
    owner_ = nullptr;
}

}  // namespace ui::popups::survival_ready
