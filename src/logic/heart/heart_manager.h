#pragma once
// The player's hearts, the lives a stage start costs: how many are held,
// how many slots regenerate by themselves, the countdown to the next one,
// and an unlimited period the server may grant, during which the period
// counts down instead. Offline the rules run here on the device clock;
// online the server's record, read by the heart requests, overwrites this
// one. Every second of a countdown raises "event_refresh" on the instance
// with the record itself, for the displays.
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/core/timers.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/events/payload.h"

namespace logic::heart {

class heart_manager : public rt::event_dispatcher {
    struct guard {};

public:
    // Seconds per regenerated heart.
    static constexpr std::int64_t MAX_TIME = 600;
    // The most slots a slot purchase can reach.
    static constexpr std::uint32_t MAX_SLOT = 8;
    static constexpr const char* EVENT_REFRESH = "event_refresh";
    // The hearts and slots of a new player, and after a logout.
    static constexpr std::uint32_t START_HEART = 5;
    // The refill notice comes this long after the hearts are full.
    static constexpr std::int64_t NOTI_DELAY_SEC = 1200;
    // The common confirm popup.
    static constexpr unsigned POPUP_COMMON_CONFIRM = 51;

    explicit heart_manager(guard);
    static heart_manager& getInstance();

    // Applies a whole record and chooses its state: unlimited (true), full
    // (false), stale (false: the record is asked for again) or counting
    // (true). in_time is the seconds since the last regeneration point.
    bool set_info(std::uint32_t in_count, std::uint32_t in_max_count, std::int64_t in_time,
                  std::int64_t in_unlimited_time);
    // Regenerates from the device clock, then applies the record; true.
    bool update_heart_local();
    // Spends one heart for a stage start offline; false with none left.
    // The tutorial stages cost nothing.
    bool use_heart_local(std::int32_t in_stage_lv);
    // Adds hearts, capped at the slots unless in_enable_surpass_max; true.
    bool add_heart_local(std::uint32_t in_count, bool in_enable_surpass_max);
    // Fills the hearts up to the slots; false, doing nothing, while the
    // hearts already exceed them.
    bool set_heart_full_local();
    // One more slot, then full hearts; false, doing nothing, at MAX_SLOT.
    bool add_slot_local();
    // The stored record, its regeneration point in whole seconds (64 bits,
    // so it holds past 2038): no event, timer or save; true.
    bool set_info_by_save_data(std::uint32_t in_count, std::uint32_t in_max_count, std::int64_t in_time);
    // A new player's record from now on: no event, timer or save; true.
    bool reset();
    void dispatch_heart_info();
    // Cancels the refill notice (the push messages were switched off).
    void dispatch_heart_noti_cancel();
    // No stage and no period is heart-free in this game.
    bool is_heart_free_state(std::int32_t, bool) const { return false; }

    // The confirm popup before a heart goes to a friend, naming them; its
    // button runs in_on_confirm. False, showing nothing, without a callback.
    bool show_send_heart_to_friend_popup(const std::string& in_name, std::function<void()> in_on_confirm);

    // Listens for the refresh; the handler gets the record {heart,
    // max_heart, time, unlimited_time}.
    [[nodiscard]] rt::subscription listen_refresh(std::function<void(const rt::payload&)> in_fn);

    std::uint32_t heart() const { return heart_; }
    std::uint32_t max_heart() const { return max_heart_; }
    std::int64_t remain_time() const { return remain_time_; }
    double last_updated() const { return last_updated_; }
    bool is_using_unlimited() const { return is_using_unlimited_; }
    bool is_timer_running() const { return timer_.running(); }

    // "mm:ss", or "hh:mm:ss" from an hour on (days counted as hours); ""
    // below one second.
    static std::string time_text(std::int64_t in_seconds);

private:
    void on_tick();
    // Moves the regeneration point back to the device clock when the clock
    // was set back behind it; in_ticking keeps the countdown shown.
    void follow_clock_back(double in_now, bool in_ticking);
    void dispatch_heart_refill_noti();
    static double now();

    std::uint32_t heart_ = START_HEART;
    std::uint32_t max_heart_ = START_HEART;
    std::int64_t remain_time_ = 0;
    // The device-clock second regeneration counts from; -1 while full.
    double last_updated_ = 0;
    std::int64_t remain_unlimited_time_ = 0;
    bool is_using_unlimited_ = false;
    rt::timer timer_{1000, 0};
};

}  // namespace logic::heart
