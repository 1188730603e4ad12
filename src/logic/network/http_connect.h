#pragma once
// The one channel between the game and its game server. Requests are sent
// one at a time in the order they were handed in, alternately to the two
// server hosts, and a request that fails or stays silent is sent again
// until it is answered, so that no upload or payment is ever lost; the
// player is told when the server keeps failing. Only a request sent with
// send_bounded, whose caller keeps on the device what the server would
// have booked, is given up after a few tries and its caller told instead.
// Each answer reaches its callback split on "|", and only while the player
// it was sent for is the one logged in: a late answer of the account before
// an account change is dropped, never applied to the next player's objects.
//
// A callback is a plain function object, so a request counted in a batch
// carries its batch's token in what the callback captures.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logic/network/packet_data.h"
#include "runtime/core/liveness.h"
#include "runtime/core/timers.h"
#include "runtime/io/http_client.h"
#include "runtime/io/http_form.h"
#include "runtime/io/http_response.h"

namespace logic::network {

class http_connect {
public:
    using retry_fn = std::function<void()>;
    // Opens the network-error popup; its button calls the retry function.
    using show_popup_fn = std::function<void(retry_fn in_retry)>;
    using hide_popup_fn = std::function<void()>;

    // How long the request in flight may stay silent before it is sent again.
    static constexpr double CONNECTION_CHECK_MS = 10000;
    // The pause between a failure or a silence and the resend.
    static constexpr double RESEND_DELAY_MS = 1000;
    // Consecutive failures of one request before the player is told.
    static constexpr int FAILURES_BEFORE_POPUP = 3;
    // Tries of a bounded request: it is given up at the failure that would
    // open the network-error popup, so that popup never covers it.
    static constexpr int BOUNDED_TRIES = FAILURES_BEFORE_POPUP;

    static http_connect& getInstance();

    http_connect(const http_connect&) = delete;
    http_connect& operator=(const http_connect&) = delete;

    // Queues a request for the handler of in_packet on the next server host.
    // False, and nothing queued, while server use is off unless forced, and
    // for a request that spends or grants (keyed_packets.h) without its key.
    bool send(const std::string& in_packet, std::optional<rt::http_form> in_fields, answer_callback in_callback = {},
              bool in_need_encrypt = false, bool in_is_force = false);
    // As send, enciphered, but given up after BOUNDED_TRIES failed or silent
    // tries in a row: the request leaves the queue, its open transfer is
    // cancelled and in_on_give_up runs instead of in_callback.
    bool send_bounded(const std::string& in_packet, rt::http_form in_fields, answer_callback in_callback,
                      give_up_callback in_on_give_up);
    // As send_bounded, for a request the device keeps for a later send: it
    // takes its place in the queue at once, so what is queued after it goes
    // after it, but goes out only once every store record flushed so far is
    // on disk, however deep the store group it was booked in. A kill once
    // the server may have it finds it kept.
    bool send_kept(const std::string& in_packet, rt::http_form in_fields, answer_callback in_callback,
                   give_up_callback in_on_give_up);
    // The same to a full address; the host alternation is left alone.
    bool send_with_url(const std::string& in_url, std::optional<rt::http_form> in_fields,
                       answer_callback in_callback, bool in_need_encrypt, bool in_is_force = false);

    // Trims one leading CR, then one leading LF, one trailing LF, then one
    // trailing CR, then one trailing "|": the servers end answers unevenly.
    static std::string retrieve_exception(std::string_view in_text);

    // Lets the popup layer tell the player when the server keeps failing.
    // Without it the queue just goes on resending.
    void set_network_error_popup(show_popup_fn in_show, hide_popup_fn in_hide);

private:
    http_connect();

    bool refuses(bool in_is_force) const;
    // A request that spends or grants without its key (told in the device log).
    static bool lacks_key(const std::string& in_packet, const rt::http_form* in_fields);
    const std::string& get_ip();
    bool queue_request(std::string in_packet, std::string in_url, std::optional<rt::http_form> in_fields,
                       answer_callback in_callback, bool in_need_encrypt, give_up_callback in_on_give_up = {},
                       bool in_after_writes = false);

    void send_internal();
    // Every (re)send cancels what is still open and gets its own silence timer.
    void start_loading(packet_data& in_entry);
    void on_answer(std::uint64_t in_id, const rt::http_response& in_response);
    void on_complete(std::uint64_t in_id, const std::string& in_body);
    void on_error(std::uint64_t in_id, const std::string& in_message);
    void onConnectionTimerComplete();
    // Counts the head's failure, asks for the popup from the third one on
    // (or gives a bounded head up there), and runs in_fn after the resend delay.
    void show_error_popup(std::function<void()> in_fn);
    // Takes the failing entry out of the queue and tells its caller; false
    // for a request that is never given up.
    bool give_up_error_loader();
    void resend_error_loader();
    void resend_head_now();

    std::string check_decrypt(const std::string& in_body) const;
    std::vector<std::string> retrieve(std::string_view in_text, const std::string& in_packet) const;
    void trace_send(const packet_data& in_entry) const;

    // The request was queued for the player logged in now (or for no
    // player): its answer or give-up may be taken. Otherwise the account
    // changed since (the queue outlives a logout): told in the device log,
    // and the new player's objects never see it.
    static bool is_for_current_account(const packet_data& in_entry, const char* in_what);
    packet_data* find(std::uint64_t in_id) const;
    packet_data* sent_head() const;

    rt::http_client client_;
    rt::timer connection_check_timer_;
    // The entry whose load failed or went silent; the pending resend acts on it.
    std::optional<std::uint64_t> error_loader_;
    int ip_index_ = 0;
    std::vector<std::unique_ptr<packet_data>> packet_vec_;
    std::uint64_t next_id_ = 0;
    rt::timer_handle resend_timer_;

    // Failures of the head in a row; an attempt that errs after going
    // silent counts once.
    int head_failures_ = 0;
    bool attempt_failed_ = false;
    bool popup_asked_ = false;
    // Set from showing the popup until the next completed request hides it.
    bool popup_shown_ = false;
    show_popup_fn show_popup_;
    hide_popup_fn hide_popup_;

    // The retry handed to the popup holds this weakly.
    rt::liveness alive_;
};

}  // namespace logic::network
