#pragma once
// The survival mode's link to the game server: every survival request, and
// what each answer does to the levels (survival_manager), the player's
// standing (survival_my_info) and the three rankings
// (survival_ranking_manager), the popups an answer calls for and the
// season-change chain. Requests with an offline path run it when the
// player is not logged in; the others are not sent then.
//
// Every answer is read whole before anything changes: an answer with a
// missing or malformed value changes nothing (ranking records with a
// negative score are left out, and a list answer keeps at most
// MAX_LIST_ROWS records). Levels are taken within 1 to the last level and
// leagues within 0 to 5, as they index the tables.
//
// Its events are raised on the instance, each a value of its own type.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "logic/friend/friend_data.h"
#include "logic/game/record_merge.h"
#include "logic/score/ranking_info.h"
#include "logic/survival/survival_enum.h"
#include "runtime/events/event_dispatcher.h"

namespace logic::survival {

class connect_manager : public rt::event_dispatcher {
    struct guard {};

public:
    static constexpr unsigned POPUP_SURVIVAL_SET_LEAGUE = 47;
    static constexpr unsigned POPUP_SURVIVAL_REWARD = 48;
    // Friends' ids a friend score request carries (the player's own follows).
    static constexpr std::size_t MAX_FRIEND_IDS = 51;
    static constexpr const char* USAGE_BUY_LEVEL = "survival_buy_level";

    // The season data arrived (get-info state 2 through an answer).
    struct received_get_info_event {};
    // The season data's answer (the standing or the group list it leads
    // to) was refused: the state is back to 0, so a waiting screen goes on
    // with what it holds and a later one may ask again.
    struct fail_get_info_event {};
    // A group list arrived while the state was already 2, or a new season
    // score was offered.
    struct refresh_event {};
    struct refresh_friend_list_event {};
    struct refresh_world_list_event {};
    // An end-time answer: the new minutes and those held before.
    struct refresh_remain_time_event {
        std::int32_t remain_time = 0;
        std::int32_t prev_time = survival_enum::NOT_INIT_REMAIN_TIME;
    };
    struct fail_buy_level_event {};
    // An end-time answer refused or unreadable: the time held stays.
    struct fail_end_time_event {};

    explicit connect_manager(guard) {}
    connect_manager(const connect_manager&) = delete;
    connect_manager& operator=(const connect_manager&) = delete;

    static connect_manager& getInstance();

    std::uint32_t state_get_info_packet() const { return state_get_info_packet_; }
    std::int32_t prev_score() const { return prev_score_; }
    std::int32_t prev_league() const { return prev_league_; }
    std::int32_t prev_group_rank() const { return prev_group_rank_; }
    // State 0 and the previous season forgotten (logout). True.
    bool reset();
    void dispatch_fail_buy_level() { raise(fail_buy_level_event{}); }

    // Last season's score, league and group rank; a score brings the
    // season reward message and its popup.
    bool send_get_prev_info_req();
    // The league the player is in now and the one before: the placement
    // popup, and the season data fetched again if it was held.
    bool send_get_prev_league_req();
    bool send_get_end_time_req();
    // An end-time request is out and its answer (or its failure) has not
    // come: a caller that only wants fresh minutes need not ask again.
    bool is_asking_end_time() const { return is_asking_end_time_; }
    // Only from state 0. Offline: state 2 at once and false. Otherwise the
    // standing, then the world list and (with a league) the group list.
    bool send_get_info_req();
    // The standing asked anew even when it was held (state 2 goes back to
    // 0 first), so a screen opened after a placement or a run shows fresh
    // ranks; nothing new while a request is out. True when it sent now.
    bool send_get_info_again_req();
    // After a first survival run of the season: places the player.
    bool send_set_league_req(std::uint32_t in_score);
    // After a survival run with a league (offline: the score is offered at once).
    bool send_set_score_req(std::uint32_t in_score);
    // The friend ranking: the scores of up to MAX_FRIEND_IDS friends and the
    // player's (offline: everyone with score 0).
    bool send_get_friends_score_req(const std::vector<friend_::friend_data>& in_friends);
    // in_then follows the answer (or at once when nothing could be sent).
    bool send_get_level_req(std::function<void()> in_then = {});
    // The choice of an opened level (offline: chosen at once).
    bool send_set_level_req(std::uint32_t in_level);
    bool send_open_level_req(std::uint32_t in_level);
    // Offline: the purchase on the device. Online one purchase at a time:
    // false while one waits for its answer.
    bool send_buy_level_req(std::uint32_t in_level);
    bool is_buying() const { return is_buying_; }
    // The levels as an offline change names them: the highest opened (a
    // best) and the one chosen (a choice).
    static game::record_merge::table levels();

    // The answers, public so that tests can feed malformed ones.
    void on_get_prev_info_ans(const std::vector<std::string>& in_answer);
    void on_receive_reward_msg_ans(const std::vector<std::string>& in_answer);
    void on_get_prev_league_ans(const std::vector<std::string>& in_answer);
    void on_get_end_time_ans(const std::vector<std::string>& in_answer);
    void on_get_info_ans(const std::vector<std::string>& in_answer);
    void on_get_group_users_ans(const std::vector<std::string>& in_answer);
    void on_get_world_users_ans(const std::vector<std::string>& in_answer);
    void on_set_league_ans(const std::vector<std::string>& in_answer);
    void on_set_score_ans(const std::vector<std::string>& in_answer);
    void on_get_friends_score_ans(const std::vector<std::string>& in_answer);
    void on_get_level_ans(const std::vector<std::string>& in_answer);
    void on_set_level_ans(const std::vector<std::string>& in_answer);
    void on_open_level_ans(const std::vector<std::string>& in_answer);
    void on_buy_level_ans(const std::vector<std::string>& in_answer);

private:
    void send_receive_reward_msg_req();
    void fail_get_info();
    void send_get_group_users_req(std::uint32_t in_league, std::uint32_t in_group);
    void send_get_world_users_req();
    // A new season score: taken when not below the held one, into the
    // player's ranking rows; refresh_event either way.
    void offer_score(std::uint32_t in_score);
    static void show_already_end_popup();

    std::uint32_t state_get_info_packet_ = survival_enum::STATE_GET_INFO_NOT_SEND;
    std::int32_t prev_score_ = 0;
    std::int32_t prev_league_ = 0;
    std::int32_t prev_group_rank_ = 0;
    bool is_buying_ = false;
    bool is_asking_end_time_ = false;
};

}  // namespace logic::survival
