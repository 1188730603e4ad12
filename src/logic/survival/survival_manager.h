#pragma once
// The player's survival levels and the way into survival mode: the chosen
// level (whose row's effects apply to survival runs) and the highest opened
// one, the minutes left in the league season, the survival runs started
// since launch; opening levels whose conditions are met or that are bought,
// the current level's effects and their texts, level prices, whether the
// player may enter, the one-time notice that the mode has opened, top
// percentages and the level pictures.
//
// Offline the levels the store holds are authoritative: levels open by
// their conditions at once. Logged in, nothing opens before the server's
// level answer has arrived in this process, and the server opens it.
//
// refresh_event is raised on the instance whenever the chosen level is set
// and once more at the end of each opening. The state lasts the process;
// reset (at logout) puts the levels and the season back.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "loading/loading_hold.h"
#include "logic/shop/cost_data.h"
#include "logic/survival/survival_data.h"
#include "logic/survival/survival_enum.h"
#include "runtime/events/event_dispatcher.h"

namespace logic::survival {

class survival_manager : public rt::event_dispatcher {
    struct guard {};

public:
    static constexpr unsigned POPUP_SURVIVAL_LEVEL_DETAIL = 30;
    static constexpr unsigned POPUP_SURVIVAL_NEW_LEVEL = 49;
    static constexpr unsigned POPUP_SURVIVAL_COMMON = 55;

    struct refresh_event {};

    explicit survival_manager(guard) {}
    survival_manager(const survival_manager&) = delete;
    survival_manager& operator=(const survival_manager&) = delete;

    static survival_manager& getInstance();

    std::uint32_t current_level() const { return current_level_; }
    // Saves the store and raises refresh_event.
    void set_current_level(std::uint32_t in_level);
    std::uint32_t enable_level() const { return enable_level_; }
    // Stores only: every writer sets the current level right after.
    void set_enable_level(std::uint32_t in_level) { enable_level_ = in_level; }
    bool did_send_get_packet() const { return did_send_get_packet_; }
    // Changing it to true runs check_open_level.
    void set_did_send_get_packet(bool in_value);
    // The store's levels, without saving or an event. True.
    bool load_level_info(std::uint32_t in_current, std::uint32_t in_enable);
    // Levels 1 and 1, the season unknown, no runs counted; saved. The level
    // answer's mark stays. True.
    bool reset();
    // Minutes left in the season; NOT_INIT_REMAIN_TIME until the first
    // end-time answer, below 1 while the season is being settled.
    std::int32_t remain_time() const { return remain_time_; }
    void set_remain_time(std::int32_t in_value) { remain_time_ = in_value; }
    std::int32_t current_session_play_count() const { return current_session_play_count_; }
    void set_current_session_play_count(std::int32_t in_value) { current_session_play_count_ = in_value; }

    // A level with a row, the best score at least its unlock score and its
    // unlock stage holding a star.
    bool can_open_level(std::uint32_t in_level) const;
    // Climbs the consecutive levels that can open above the opened one and
    // opens the highest (offline) or asks the server to (logged in, and
    // only once the level answer has come). True when a level opened or the
    // request went out.
    bool check_open_level();
    // False for a level below the opened one; otherwise it becomes opened
    // and chosen, the new-level popup shows and refresh_event is raised again.
    bool open_level(std::uint32_t in_level);
    // The new-level popup with {level, is_open}. True.
    bool show_set_level_popup(std::uint32_t in_level, bool in_is_open);

    // The current level row's effects; 0 without a row.
    std::uint32_t calc_current_level_score_add() const;
    std::uint32_t calc_current_level_gold_add() const;
    std::uint32_t calc_current_level_dash_distance() const;
    std::uint32_t calc_current_level_fever_time() const;
    // The texts of a row's non-zero effects: score, fever, start dash, gold.
    static std::vector<std::string> make_effect_str_vec(const survival_data* in_row);

    // The rubies of the levels above the opened one up to in_level: the list
    // prices as cost, what is paid (each goods' price in force) as sale
    // cost, and the price in force as price().
    shop::cost_data calc_buy_level_cost(std::uint32_t in_level) const;
    // The purchase on the device: the price in force is taken and the level
    // opened in one write of both stores, so a kill cannot charge without
    // opening or open without charging. False, with fail_buy_level_event,
    // when the rubies are short.
    bool buy_level_local(std::uint32_t in_level);

    // Offline enters at once; logged in asks for the season's end first
    // and enters only while the season runs (else the resetting notice).
    // False only when offline and the table has no survival stage.
    bool check_enter();
    // Makes the survival stage current and asks for its start, with no
    // question to the server (the survival lesson leads in so).
    bool enter();
    // The survival notice with the league-resetting text; in_callback runs
    // when it hides. True.
    bool show_reset_league_popup(std::function<void()> in_callback);
    // The one-time notice that survival mode is open, once its opening
    // stage is cleared and the icon was never tapped. True when shown.
    bool check_show_first_open();

    // The top percentage of a rank among users, 1 to 100; 0 when either is 0.
    static std::uint32_t calc_percent(std::uint32_t in_rank, std::uint32_t in_users);
    // The level's pictures (level 1's for a level outside 2 to 8).
    static std::string get_icon_filename(std::uint32_t in_level);
    static std::string get_filename(std::uint32_t in_level);

private:
    const survival_data* current_row() const;
    // Ends check_enter's wait for the end time, its circle with it.
    void stop_enter_wait();

    std::uint32_t current_level_ = 1;
    std::uint32_t enable_level_ = 1;
    bool did_send_get_packet_ = false;
    std::int32_t remain_time_ = survival_enum::NOT_INIT_REMAIN_TIME;
    std::int32_t current_session_play_count_ = 0;
    rt::subscription enter_wait_;
    rt::subscription enter_refused_;
    rt::subscription enter_overtaken_;
    loading::loading_hold enter_circle_;
};

}  // namespace logic::survival
