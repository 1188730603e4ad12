#pragma once
// Which full set the heroine wears and which one she tries on in a trial
// stage. The run applies the set in force: the trial set while a trial
// runs, else the worn one. It also tests and watches the sets' unlock
// challenges, buys sets and starts their trial stages.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "logic/shop/cost_data.h"

#include "runtime/display/texture.h"
#include "runtime/events/event_dispatcher.h"

namespace logic::dress_room::full_set {

class full_set_manager : public rt::event_dispatcher {
    struct guard {};

public:
    static constexpr const char* EVENT_REFRESH = "event_refresh";
    // The dress room's lock button asks the set list to offer the set shown.
    static constexpr const char* EVENT_BUY_CURRENT_FULL_SET = "event_buy_current_full_set";
    static constexpr const char* KEY_INDEX = "index";

    // The popups the manager opens: dress bought (argument: the set index)
    // and dress trial (argument {full_set_index, is_start}).
    static constexpr unsigned POPUP_DRESS_BOUGHT = 38;
    static constexpr unsigned POPUP_DRESS_TRIAL = 46;
    static constexpr const char* KEY_FULL_SET_INDEX = "full_set_index";
    static constexpr const char* KEY_IS_START = "is_start";

    // What buy answers.
    static constexpr std::uint32_t BUY_NOT_ENOUGH_GOLD = 0;
    static constexpr std::uint32_t BUY_ALREADY_OWNED = 3;
    static constexpr std::uint32_t BUY_NO_SET = 4;
    static constexpr std::uint32_t BUY_NOT_ENOUGH_RUBY = 5;
    static constexpr std::uint32_t BUY_DONE = 99;
    // Another purchase is still waiting for its answer: nothing was charged.
    static constexpr std::uint32_t BUY_BUSY = 98;

    explicit full_set_manager(guard) {}
    static full_set_manager& getInstance();

    // The worn set: always an owned set; 0 until the dress store is read.
    std::uint32_t current_full_set_index() const { return current_full_set_index_; }
    std::int32_t trial_full_set_index() const { return trial_full_set_index_; }
    // The set the run applies: the trial set while one is set, else the worn set.
    std::uint32_t equip_full_set_index() const;
    // True while a costume trial is set; no booster item can be used then.
    bool is_trial_full_set() const { return -1 != trial_full_set_index_; }
    // Tries a set on; "event_refresh" {index: the set}.
    bool set_trial(std::uint32_t in_index);
    // Ends the trial; "event_refresh" {index: the worn set}.
    void reset_trial();

    // Wears an owned set below 5 that is not worn yet (else false). Logged
    // in with in_need_send_server the server is told (its answer wears the
    // set it names); else in_need_save saves the dress store. in_need_dispatch
    // raises "event_refresh" {index}.
    bool set_current_full_set(std::uint32_t in_index, bool in_need_save, bool in_need_dispatch,
                              bool in_need_send_server);
    // The price the screens show, test and charge for a set (in_is_force:
    // rubies, else gold), promotions included; none for set 0 or a set
    // without goods.
    std::optional<shop::cost_data> get_cost_data(std::uint32_t in_full_set_index, bool in_is_force) const;
    // Buys a set for rubies (in_is_force) or gold; one of the BUY_ codes.
    // Logged in the shop's request is sent (its answer grants the set);
    // offline the price is charged, the set granted and worn at once, all
    // written together. The challenge is not tested here.
    std::uint32_t buy(std::uint32_t in_full_set_index, bool in_is_force);
    // Marks the set owned (dress store saved) and opens popup 38 with it.
    bool buy_success(std::uint32_t in_full_set_index);

    // Challenge tests: type 0 the heroine's level (set 0's), 1 the stars,
    // 2 the total survival score, against in_value.
    bool is_complete_challenge(std::uint32_t in_type, std::int64_t in_value) const;
    // The player's value for a challenge type (-1 for the heroine's level
    // when it cannot be computed; 0 for an unknown type).
    std::int64_t get_challenge_value(std::uint32_t in_type) const;
    // Queue the challenge-complete popup (queue type 2, object: the set) for
    // the first unowned set in table order whose challenge value the change
    // crossed (prev < value <= current); true when one was queued.
    bool check_complete_challenge_star(std::int64_t in_prev_star, std::int64_t in_current_star);
    bool check_complete_challenge_survival_total_score(std::int64_t in_prev_score, std::int64_t in_current_score);
    bool check_complete_challenge_kolu_level();

    // Starts the set's trial stage: it becomes the current stage (world 0),
    // the set is tried on (the green bear's run starts in set 0 and puts the
    // costume on at the dress tile), "event_start" is raised and popups 16,
    // 3 and 32 close. False for a set without a trial stage.
    bool start_trial(std::uint32_t in_full_set_index);
    // Opens popup 46 {full_set_index, is_start}. True.
    bool show_trial_popup(bool in_is_start, std::uint32_t in_index);
    // Raises "event_buy_current_full_set".
    void dispatch_buy_current_full_set();
    // At logout: set 0 worn (saved and announced when another was worn),
    // no trial. True.
    bool reset();
    // The set's name, followed for sets 1 to 4 by a blank and the heroine's
    // name; "" for a set without a table row.
    std::string get_full_name(std::uint32_t in_full_set_index) const;

    // Levels from the set's level rows: the number of leading rows among
    // the first 39 whose experience threshold is reached (0 to 39); -1 for
    // a set without a table row or without level rows.
    std::int32_t calc_level(std::int64_t in_index, std::int64_t in_exp) const;
    // True from the last level on (the number of rows minus 1); false for a
    // set without a table row.
    bool is_max_level(std::int64_t in_index, std::int64_t in_level) const;
    // The level gauge's fill, 0 to 1, between the thresholds of the rows
    // below and at the level (a missing row counts 0).
    double calc_levelup_ratio(std::int64_t in_full_set_index, std::int64_t in_level, std::int64_t in_exp) const;
    // The set's face in the shared "outgame" atlas; null outside 0 to 4 or
    // while that atlas is not loaded.
    std::shared_ptr<rt::texture> get_face_texture(std::int64_t in_full_set_index) const;
    // The same face drawn large, as the world map's dress-room button shows it.
    std::shared_ptr<rt::texture> get_face_big_texture(std::int64_t in_full_set_index) const;

private:
    std::uint32_t current_full_set_index_ = 0;
    std::int32_t trial_full_set_index_ = -1;
};

}  // namespace logic::dress_room::full_set
