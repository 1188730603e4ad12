#pragma once
// A stand-in game server on 127.0.0.1 at a free port, for tests of every
// online path. It answers each request by its packet name (the handler
// file in "/<domain>/handler/<packet>.php") with scripted answers,
// enciphered the way the real server does it, and records what it got with
// the form fields deciphered, in the order they were sent. Addresses
// outside the handler folder (the push scripts) are scripted and recorded
// by their path. A handler may answer what nothing is scripted for (the
// player record of player_answers does, for the tool kolu_game_server).
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/codec/aes_cipher.h"

namespace httplib {
class Server;
struct Response;
}

namespace kolu_test {

struct game_server_answer {
    int status = 200;
    // The answer text; enciphered before it is sent unless plain is set.
    std::string text;
    bool plain = false;
    // Bytes sent after the (enciphered) text, as some servers end a line.
    std::string trailer;
    // Keep the request open until release_held() or stop(), then answer.
    bool hold = false;
    // Close the connection once the answer has begun, before its end.
    bool cut = false;
    // A body that never ends: pieces are streamed as long as the client
    // takes them.
    bool endless = false;

    // The answer as the real server sends it: "|"-separated, enciphered.
    static game_server_answer enciphered(std::string in_text, std::string in_trailer = "");
    // The body exactly as given.
    static game_server_answer raw(std::string in_body);
    // A server gone silent: the request stays open until released.
    static game_server_answer held(std::string in_text = "");
    static game_server_answer error(int in_status = 500);
    // A server whose connection drops in the middle of its answer.
    static game_server_answer cut_off();
    // A server that streams an answer for ever.
    static game_server_answer endless_body();
};

struct game_server_request {
    // The packet name, or the path for an address outside the handler folder.
    std::string packet;
    std::string path;
    // The body was the single field "data".
    bool enciphered = false;
    // The caller's fields, deciphered when the request was; empty when
    // "data" could not be deciphered.
    std::vector<std::pair<std::string, std::string>> fields;
    std::string body;

    // The value of the first field of that name, or none.
    std::optional<std::string> field(const std::string& in_name) const;
    // The fields without the "unique_str" key of a request that spends or
    // grants, in their order: what the request asks, whatever its key.
    std::vector<std::pair<std::string, std::string>> unkeyed_fields() const;
};

// One player's hearts as the server keeps them: "update_heart_req" answers
// them and "game_start_req" spends one (none on the tutorial stages 1 and
// 21).
struct game_server_hearts {
    std::int64_t heart = 5;
    std::int64_t max_heart = 5;
    // Seconds since the server's last regeneration point.
    std::int64_t time = 0;
    // Seconds left of an unlimited period; 0 for none.
    std::int64_t unlimited_time = 0;

    // The answer text to one of those two packets, updating the record;
    // none for any other packet.
    std::optional<std::string> answer(const game_server_request& in_request);
};

// One player's booster items as the server keeps them, index to count (a
// count below 0 is a debt, read as 0; see kept_figure.h): "get_item_req"
// answers them and "use_item_req" spends one (answering the index, or
// nothing for an item the player does not own).
using game_server_items = std::map<std::int64_t, std::int64_t>;
// The answer text to one of those two packets, updating the items; none
// for any other packet.
std::optional<std::string> answer_items(game_server_items& io_items, const game_server_request& in_request);

class keyed_bookings;

class game_server {
public:
    // The answer to a request nothing is scripted for, or none to leave it
    // to the default answer. Runs on the server's thread, one request at a time.
    using handler_fn = std::function<std::optional<game_server_answer>(const game_server_request& in_request)>;
    // Hears every request as it arrives, whatever answers it. Runs on the
    // server's thread, one request at a time.
    using watcher_fn = std::function<void(const game_server_request& in_request)>;

    // The same domain name, key and IV as the game's settings; on 127.0.0.1
    // at in_port, or at a free port for 0. port() is 0 when in_port could
    // not be taken.
    game_server(std::string in_domain_name, std::string_view in_key, std::string_view in_iv, int in_port = 0);
    ~game_server();
    game_server(const game_server&) = delete;
    game_server& operator=(const game_server&) = delete;

    int port() const { return port_; }
    // The host as a game-server setting: "http://127.0.0.1:<port>".
    std::string address() const;

    // Answers used once each, in order, before the packet's own default.
    void queue_answer(const std::string& in_packet, game_server_answer in_answer);
    // Answers the packet whenever its queue is empty.
    void set_answer(const std::string& in_packet, game_server_answer in_answer);
    // Answers every packet with nothing scripted (at first a 404), except
    // the login count, which nothing else answering it gets as a real
    // server gives it: the player's logins so far. A default that is an
    // error is a packet the server cannot answer: each one is named on
    // standard error.
    void set_default_answer(game_server_answer in_answer);
    // Consulted after the scripted answers, before the default one.
    void set_handler(handler_fn in_handler);
    // The next request of in_packet is answered (and booked) as ever, then
    // its connection is reset before the answer: a lost answer the game
    // must resend.
    void lose_next_answer(const std::string& in_packet);
    void set_watcher(watcher_fn in_watcher);

    // Keeps hearts from now on, starting from in_hearts; scripted answers
    // of those packets still come first.
    void keep_hearts(game_server_hearts in_hearts = {});
    game_server_hearts hearts() const;
    // Keeps items from now on, as for the hearts.
    void keep_items(game_server_items in_items = {});
    game_server_items items() const;
    // How many requests of the packet the kept hearts and items booked
    // under a key: a resend with its key is answered as the first (see
    // keyed_bookings).
    std::size_t booked(std::string_view in_packet) const;

    std::vector<game_server_request> received() const;
    std::vector<game_server_request> received(const std::string& in_packet) const;
    std::size_t received_count() const;

    std::string encipher(std::string_view in_text) const { return cipher_.encrypt(in_text); }

    // Lets every request held so far send its answer.
    void release_held();
    // Releases held requests and stops; the port is closed afterwards.
    void stop();

private:
    // Records a request and returns the answer for it.
    game_server_answer serve(const std::string& in_path, const std::string& in_body);
    game_server_request read_request(const std::string& in_path, const std::string& in_body) const;
    game_server_answer next_answer(const game_server_request& in_request);
    // Sends the answer's text, or cuts it off or streams it for ever.
    void respond(const game_server_answer& in_answer, httplib::Response& out_response);
    std::optional<game_server_answer> heart_answer(const game_server_request& in_request);
    std::optional<game_server_answer> item_answer(const game_server_request& in_request);
    game_server_answer login_count_answer(const game_server_request& in_request) const;

    std::string handler_prefix_;
    rt::aes_cipher cipher_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    // Bumped by release_held(): a request held before a bump may answer.
    std::uint64_t releases_ = 0;
    // Requests held since the last bump, counted in held_answers too.
    std::size_t holding_ = 0;
    std::map<std::string, std::deque<game_server_answer>> queued_;
    std::map<std::string, game_server_answer> answers_;
    std::set<std::string> losing_;
    handler_fn handler_;
    watcher_fn watcher_;
    game_server_answer default_answer_ = game_server_answer::error(404);
    std::optional<game_server_hearts> hearts_;
    std::optional<game_server_items> items_;
    // The kept hearts' and items' bookings by key.
    std::unique_ptr<keyed_bookings> bookings_;
    std::vector<game_server_request> received_;
};

}  // namespace kolu_test
