#pragma once
// The requests of play itself (a stage's start, a finished run's upload
// with its local bookkeeping, a revival) and the three batches that follow
// a login: the upload of local records (sync), the player's data (basic
// info) and the game-wide tables (overall info).
//
// A run's start and its end are the only requests the queue gives up after
// a few failed tries (everything else is resent until answered, so that no
// upload or payment is lost): the run needs nothing from the start's
// answer, and an online run's end waits on the device from its first send
// until it is answered (kept_run_ends). The player is told by a popup that
// leaves the screen usable: from a run in play its button leads back to
// the map, over a result form it closes onto the form.
//
// A login's sync begins with what a kill kept for a later send (the runs'
// ends, a purchase, a card reinforce or compose). Then it sends the
// changes the device kept of what the player did without the server
// (offline_changes), one keyed request each, which the server lays onto
// its record as it stands and books once; then it reads back the families
// they touched, so the device shows the server's record with both devices'
// play. The login count is kept as the server counts it but decides
// nothing; one it cannot read holds the sync, and is asked again. A change
// the server keeps refusing, or a family whose read-back the device keeps
// refusing, waits for a later login: the player is told once, and the
// login goes on.
//
// The basic-info batch closes when every counted request has been
// answered. Each counted request gets its own ticket when it counts itself
// in, and only an answer carrying a ticket of the open batch counts out: a
// late or unrelated answer of the same kind can never close a batch early.
// Events raised on the instance carry the record itself.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "logic/game/batch_family.h"
#include "logic/game/offline_changes.h"
#include "logic/game/run_stage.h"
#include "logic/game/sync_shortfall.h"
#include "loading/loading_hold.h"
#include "runtime/core/loop.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/events/payload.h"
#include "runtime/io/http_form.h"

namespace logic::game {

class game_end_data;

class game_connect_manager : public rt::event_dispatcher {
public:
    // The progress popup of the sync batch, by kind number.
    static constexpr unsigned POPUP_DATA_TRANSFER = 85;
    static constexpr const char* EVENT_REVIVAL = "event_revival";
    // In a refused revival's event: true when the server refused a free
    // revival because its day's free revival is used.
    static constexpr const char* KEY_REVIVAL_FREE_USED = "free_used";
    // The revival answer's element 1 for that refusal.
    static constexpr const char* REVIVAL_FREE_USED = "free_used";
    static constexpr const char* EVENT_RECEIVED_BASIC_INFO_PACKET = "event_received_basic_info_packet";
    static constexpr const char* EVENT_RECEIVED_SYNC_ANS_PACKET = "event_received_sync_ans_packet";
    static constexpr const char* EVENT_RECEIVED_COUPON_USE_PACKET = "event_received_coupon_use_packet";

    // How often the sync sends a change the server refuses, or reads back a
    // family whose answer the device refuses, before it waits for a later
    // login.
    static constexpr std::size_t SYNC_TRIES = 3;

    // The level every run request sends for a survival stage.
    static constexpr std::int32_t STAGE_SURVIVAL_LV = 9999;

    // One counted request of an open batch.
    using batch_ticket = std::uint64_t;

    static game_connect_manager& getInstance();

    // Runs: false when no stage is given or no heart is left; true once the
    // start is sent, offline whether a heart could be spent.
    bool send_game_start(const run_stage* in_stage);
    // Books a settled run on the device (gold offline, first clear, the
    // offline heart, the worn set's experience, the tutorial's end, the
    // world's and the stage's stars) and uploads it; false only without a
    // result.
    bool send_game_end(std::uint32_t in_world, std::int32_t in_stage_lv, std::uint32_t in_stage_depth,
                       const logic::game::game_end_data* in_result, std::uint32_t in_is_arrived,
                       const std::string& in_additional_info, std::int32_t in_duration);
    bool send_revival_req(std::uint32_t in_goods_type, bool in_buy_thunder, bool in_buy_bridge, bool in_buy_firework,
                          std::int32_t in_revival_only_cost);
    bool check_stage_clear_first(std::uint32_t in_prev_star, std::uint32_t in_current_star, std::int32_t in_stage_lv);
    // Adds what the current stage gains over its recorded stars to the
    // current world; false when it gains none or a stage or world is missing.
    bool update_current_world_star(std::uint32_t in_star);
    // Raises the current stage's stars and best scores and saves them;
    // false without a current stage.
    bool update_current_stage_info(std::int32_t in_score, std::uint32_t in_star);
    // Bonus takes are not uploaded in this game: nothing is sent.
    bool send_take_bonus(const rt::payload_list&) { return true; }

    // Batches.
    bool send_sync_req();
    bool send_basic_info_req();
    bool send_overall_info_req();
    void reset();

    // Counting: none (ignored) while the batch is not open; an answer hands
    // back what its request got.
    std::optional<batch_ticket> add_send_basic_packet_count();
    bool sub_send_basic_packet_count(std::optional<batch_ticket> in_ticket);

    // A run's end of the player waits on the device for the server's
    // answer: the server's money and heart answers may or may not hold it,
    // and are not taken.
    static bool has_unsent_run_end();

    bool is_received_basic_info_packet() const { return basic_.is_received; }
    bool is_received_sync_ans_packet() const { return sync_.is_received; }

    // Sends a feature's requests of one batch (its connect manager's, for the
    // player logged in when the batch runs).
    using batch_sender_fn = std::function<void()>;
    // A feature takes its place in the batches once, when the program starts;
    // a family without one has nothing to send.
    static void set_batch_sender(batch_family in_family, batch_sender_fn in_send);

    // Listens for one of the instance's events; the handler gets the record.
    [[nodiscard]] rt::subscription listen(const std::string& in_name, std::function<void(const rt::payload&)> in_fn);

private:
    game_connect_manager() = default;

    struct batch_state {
        bool did_send = false;
        bool is_received = false;
        std::set<batch_ticket> outstanding;
        bool is_open() const { return did_send && !is_received; }
    };

    void raise(const std::string& in_name, rt::payload in_record = rt::payload_record{});
    void send_family(batch_family in_family);
    // Drops what a kill kept for a later send of another account.
    static void drop_other_accounts_records();
    // Something a kill kept for a later send is left to settle.
    static bool has_kept_records();
    // Sends what was kept, then in_then.
    static void settle_kept_records(std::function<void()> in_then);
    void decide_sync();
    void ask_login_count();
    void on_login_count_ans(const std::vector<std::string>& in_answer);
    void close_without_upload();
    // Sends the player's kept changes one by one, then reads back what
    // they touched. Nothing kept closes at once.
    void run_sync();
    void send_next_change();
    void on_change_ans(const std::string& in_key, const std::vector<std::string>& in_answer);
    // Reads back the families the sent changes touched (all of them, or
    // those whose read-back was refused, again).
    void read_back();
    void on_read_back();
    void close_sync();
    // The lines the player is told as the sync closes.
    void tell_sync_outcome();
    void hide_data_transfer();
    // True when the run earns the first-three-star heart, which offline play
    // books on the device and the server books online.
    static bool earns_first_three_stars_heart(std::int32_t in_stage_lv, const logic::game::game_end_data& in_result);
    void on_game_start_given_up();
    // The error popup; its button leads back to the map from a run in play.
    static void tell_run_not_sent(bool in_back_to_map);
    void add_exp_to_worn_set(std::uint32_t in_exp);
    // The first cleared run of the first stage ends the tutorial.
    void check_tutorial_complete(std::int32_t in_stage_lv, std::uint32_t in_star);
    // Adds the items bought along on the device and reports the revival.
    void apply_revival(bool in_thunder, bool in_bridge, bool in_firework);
    void on_revival_ans(const std::vector<std::string>& in_answer);
    std::optional<batch_ticket> add_ticket(batch_state& io_batch);

    // The circle covers the game while a revival waits for the server.
    loading::loading_hold revival_circle_;
    batch_state basic_;
    batch_state sync_;
    batch_ticket next_ticket_ = 0;
    // This sync's changes still to send, oldest first, and how often the
    // first was refused in a row.
    std::vector<offline_changes::kept> changes_to_send_;
    std::size_t change_refusals_ = 0;
    bool change_held_back_ = false;
    // The families the answered changes touched, and how often each one's
    // read-back was refused.
    std::vector<record_family> touched_;
    std::map<record_family, std::size_t> read_refusals_;
    bool read_held_back_ = false;
    // The sync's read-backs still unanswered.
    std::size_t reads_left_ = 0;
    // What the answered changes could not pay for.
    std::vector<sync_shortfall> shortfalls_;
};

}  // namespace logic::game
