/*
 * Runs a local HTTP server that answers POST requests from scripts, kept hearts and items, or a
 * handler. On a worker thread serve() parses the request with read_request(), picks an answer with
 * next_answer(), records the request and waits if the answer is held; respond() then enciphers,
 * cuts or streams it. Scripts, kept records, bookings and received requests are shared with the
 * test's thread under mutex_. The constructor binds the port and starts the listening thread,
 * which stop() ends and joins.
 */
#include "support/game_server/game_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <utility>

#include "support/game_server/kept_figure.h"
#include "support/game_server/keyed_bookings.h"
#include "support/hang_up.h"
#include "support/held_answers.h"
#include "support/http_test_server.h"

namespace kolu_test {

game_server_answer game_server_answer::enciphered(std::string in_text, std::string in_trailer) {
    game_server_answer a;
    a.text = std::move(in_text);
    a.trailer = std::move(in_trailer);
    return a;
}

game_server_answer game_server_answer::raw(std::string in_body) {
    game_server_answer a;
    a.text = std::move(in_body);
    a.plain = true;
    return a;
}

game_server_answer game_server_answer::held(std::string in_text) {
    game_server_answer a = enciphered(std::move(in_text));
    a.hold = true;
    return a;
}

game_server_answer game_server_answer::error(int in_status) {
    game_server_answer a;
    a.status = in_status;
    a.text = "error";
    a.plain = true;
    return a;
}

game_server_answer game_server_answer::cut_off() {
    game_server_answer a;
    a.cut = true;
    return a;
}

game_server_answer game_server_answer::endless_body() {
    game_server_answer a;
    a.endless = true;
    return a;
}

std::optional<std::string> game_server_request::field(const std::string& in_name) const {
    for (const auto& [name, value] : fields)
        if (name == in_name) return value;
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> game_server_request::unkeyed_fields() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& named : fields)
        if (named.first != "unique_str") out.push_back(named);
    return out;
}

game_server::game_server(std::string in_domain_name, std::string_view in_key, std::string_view in_iv, int in_port)
    : handler_prefix_("/" + std::move(in_domain_name) + "/handler/"),
      cipher_(in_key, in_iv),
      server_(std::make_unique<httplib::Server>()),
      bookings_(std::make_unique<keyed_bookings>()) {
    server_->Post(".*", [this](const httplib::Request& in_request, httplib::Response& out_response) {
        respond(serve(in_request.path, in_request.body), out_response);
    });
    // One request per connection, so stop() never waits on an idle one. The
    // time-out ends a connection whose request is slow to come: it must
    // outlast a slow turn of a loaded machine (at 1 s, busy runs saw empty
    // replies). stop() hangs up a connection still waiting for its request
    // instead of waiting this long.
    server_->set_keep_alive_max_count(1);
    server_->set_keep_alive_timeout(5);
    // Binding happens here and not on the thread, so port() and address() are right as soon as the
    // constructor returns.
    if (0 == in_port) port_ = server_->bind_to_any_port("127.0.0.1");
    else if (server_->bind_to_port("127.0.0.1", in_port)) port_ = in_port;
    if (port_ <= 0) {
        port_ = 0;
        return;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Lets the listening loop start before a test can call stop(), which needs a running loop to
    // end. After 5 seconds the constructor returns even if the loop is not running yet.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

game_server::~game_server() { stop(); }

std::string game_server::address() const { return "http://127.0.0.1:" + std::to_string(port_); }

void game_server::queue_answer(const std::string& in_packet, game_server_answer in_answer) {
    std::lock_guard lock(mutex_);
    queued_[in_packet].push_back(std::move(in_answer));
}

void game_server::set_answer(const std::string& in_packet, game_server_answer in_answer) {
    std::lock_guard lock(mutex_);
    answers_[in_packet] = std::move(in_answer);
}

void game_server::set_default_answer(game_server_answer in_answer) {
    std::lock_guard lock(mutex_);
    default_answer_ = std::move(in_answer);
}

void game_server::set_handler(handler_fn in_handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(in_handler);
}

void game_server::lose_next_answer(const std::string& in_packet) {
    std::lock_guard lock(mutex_);
    losing_.insert(in_packet);
}

void game_server::set_watcher(watcher_fn in_watcher) {
    std::lock_guard lock(mutex_);
    watcher_ = std::move(in_watcher);
}

std::vector<game_server_request> game_server::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<game_server_request> game_server::received(const std::string& in_packet) const {
    std::lock_guard lock(mutex_);
    std::vector<game_server_request> out;
    for (const auto& request : received_)
        if (request.packet == in_packet) out.push_back(request);
    return out;
}

std::size_t game_server::received_count() const {
    std::lock_guard lock(mutex_);
    return received_.size();
}

void game_server::release_held() {
    {
        std::lock_guard lock(mutex_);
        ++releases_;
        // Released from now, before their threads wake to answer.
        held_answers::release(std::exchange(holding_, 0));
    }
    released_.notify_all();
}

// May run twice, as the destructor follows an explicit stop(): by then holding_ is 0 and the
// thread no longer joinable. Held requests are released first, since a worker still blocked in
// serve() would keep the join waiting.
void game_server::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        held_answers::release(std::exchange(holding_, 0));
    }
    released_.notify_all();
    server_->stop();
    // A client that connected but never sent its request (the test ended
    // first) would hold a worker, and the join, until the time-out.
    hang_up_accepted(port_);
    if (thread_.joinable()) thread_.join();
}

game_server_answer game_server::serve(const std::string& in_path, const std::string& in_body) {
    game_server_request request = read_request(in_path, in_body);
    std::unique_lock lock(mutex_);
    // The watcher, and the handler called in next_answer(), run with mutex_ held. The mutex is not
    // recursive, so neither may call a method of this server that locks it, such as received() or
    // queue_answer().
    if (watcher_) watcher_(request);
    game_server_answer answer = next_answer(request);
    // Comes after next_answer(), so a heart or item is really spent and booked, and a resend with
    // the same key gets the text that was lost. The replacement is not held, even if the chosen
    // answer was.
    if (losing_.erase(request.packet)) answer = game_server_answer::cut_off();
    received_.push_back(std::move(request));
    if (answer.hold && !stopping_) {
        // With releases_ at 0 a request stores 0 and waits; release_held() makes it 1 and the
        // request goes on. One arriving later stores 1 and waits for 2, or for the stop.
        const std::uint64_t arrival = releases_;
        ++holding_;
        held_answers::hold();
        // The wait gives up mutex_ while it sleeps; otherwise release_held() and stop() could not
        // take it, nor could other requests be served.
        released_.wait(lock, [this, arrival] { return stopping_ || releases_ != arrival; });
    }
    return answer;
}

void game_server::respond(const game_server_answer& in_answer, httplib::Response& out_response) {
    out_response.status = in_answer.status;
    if (in_answer.cut) {
        // The head goes out, then the provider fails: the connection closes
        // with the body unfinished.
        out_response.set_chunked_content_provider("text/html", [](std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    if (in_answer.endless) {
        out_response.set_chunked_content_provider("text/html", [this](std::size_t, httplib::DataSink& in_sink) {
            static const std::string piece(64 * 1024, 'k');
            {
                std::lock_guard lock(mutex_);
                if (stopping_) return false;
            }
            // False once the client has gone: the stream ends with it.
            return in_sink.write(piece.data(), piece.size());
        });
        return;
    }
    const std::string body = in_answer.plain ? in_answer.text : cipher_.encrypt(in_answer.text);
    out_response.set_content(body + in_answer.trailer, "text/html");
}

game_server_request game_server::read_request(const std::string& in_path, const std::string& in_body) const {
    game_server_request request;
    request.path = in_path;
    request.body = in_body;
    const std::string suffix = ".php";
    // With the domain "d" the prefix "/d/handler/" has 11 characters and the suffix 4, so
    // "/d/handler/login_req.php", 24 long, leaves 9 for "login_req". std::min keeps the unsigned
    // subtraction from wrapping on a shorter path: the result is 0 and the whole path becomes the
    // packet.
    const std::size_t name_size = in_path.size() - std::min(in_path.size(), handler_prefix_.size() + suffix.size());
    if (in_path.starts_with(handler_prefix_) && in_path.ends_with(suffix) && name_size > 0)
        request.packet = in_path.substr(handler_prefix_.size(), name_size);
    else
        request.packet = in_path;

    auto fields = http_test_server::decode_form(in_body);
    if (fields.size() == 1 && fields[0].first == "data") {
        request.enciphered = true;
        // The deciphered text is itself a form, so it is decoded again. On failure the fields stay
        // empty while enciphered stays true, which tells this case from an empty plain form.
        if (std::optional<std::string> plain = cipher_.decrypt(fields[0].second))
            request.fields = http_test_server::decode_form(*plain);
    } else {
        request.fields = std::move(fields);
    }
    return request;
}

// The first source with an answer wins. A scripted game_start_req therefore spends no heart, and a
// scripted use_item_req no item, because the kept records are never asked. The caller must hold
// mutex_.
game_server_answer game_server::next_answer(const game_server_request& in_request) {
    const std::string& packet = in_request.packet;
    if (auto it = queued_.find(packet); it != queued_.end() && !it->second.empty()) {
        game_server_answer answer = std::move(it->second.front());
        it->second.pop_front();
        return answer;
    }
    if (auto it = answers_.find(packet); it != answers_.end()) return it->second;
    if (std::optional<game_server_answer> answer = heart_answer(in_request)) return *answer;
    if (std::optional<game_server_answer> answer = item_answer(in_request)) return *answer;
    if (handler_)
        if (std::optional<game_server_answer> handled = handler_(in_request)) return *std::move(handled);
    if ("login_count_get_req" == packet) return login_count_answer(in_request);
    if (200 != default_answer_.status) std::cerr << "game_server: no answer for " << packet << std::endl;
    return default_answer_;
}

// A real server counts the player's logins; here, those it received.
game_server_answer game_server::login_count_answer(const game_server_request& in_request) const {
    // Both sides are optionals, so a request without a uid matches logins without one. Resent
    // logins count again: two login_req and one login_first_time_req of one uid give "0|3".
    const std::optional<std::string> uid = in_request.field("uid");
    std::size_t logins = 0;
    for (const game_server_request& earlier : received_)
        if (("login_req" == earlier.packet || "login_first_time_req" == earlier.packet) && uid == earlier.field("uid"))
            ++logins;
    return game_server_answer::enciphered("0|" + std::to_string(logins));
}

void game_server::keep_hearts(game_server_hearts in_hearts) {
    std::lock_guard lock(mutex_);
    hearts_ = in_hearts;
}

game_server_hearts game_server::hearts() const {
    std::lock_guard lock(mutex_);
    return hearts_.value_or(game_server_hearts{});
}

// The lambda, which may change hearts_, is skipped when the request's key is already booked. A
// game_start_req resent with its unique_str gets "0|ok" again without costing a second heart;
// update_heart_req is not a keyed packet and is read afresh each time.
std::optional<game_server_answer> game_server::heart_answer(const game_server_request& in_request) {
    if (!hearts_) return std::nullopt;
    std::optional<std::string> text = bookings_->answer(in_request, [&] { return hearts_->answer(in_request); });
    if (!text) return std::nullopt;
    return game_server_answer::enciphered(*std::move(text));
}

// From the default record update_heart_req gives "0|5|5|0|0"; after a game_start_req for stage 2
// it gives "0|4|5|0|0".
std::optional<std::string> game_server_hearts::answer(const game_server_request& in_request) {
    if (in_request.packet == "update_heart_req")
        return "0|" + std::to_string(heart) + "|" + std::to_string(max_heart) + "|" + std::to_string(time) + "|" +
               std::to_string(unlimited_time);
    if (in_request.packet == "game_start_req") {
        // The server spends the start's heart; the tutorial stages cost none.
        const std::string level = in_request.field("stage_lv").value_or("");
        // At 0 hearts the count stays 0 and the start is still answered "0|ok". A missing stage_lv
        // reads as empty and costs a heart like an ordinary stage.
        if (level != "1" && level != "21" && heart > 0) --heart;
        return "0|ok";
    }
    return std::nullopt;
}

void game_server::keep_items(game_server_items in_items) {
    std::lock_guard lock(mutex_);
    items_ = std::move(in_items);
}

game_server_items game_server::items() const {
    std::lock_guard lock(mutex_);
    return items_.value_or(game_server_items{});
}

std::size_t game_server::booked(std::string_view in_packet) const {
    std::lock_guard lock(mutex_);
    return bookings_->booked(in_packet);
}

std::optional<game_server_answer> game_server::item_answer(const game_server_request& in_request) {
    if (!items_) return std::nullopt;
    std::optional<std::string> text = bookings_->answer(in_request, [&] { return answer_items(*items_, in_request); });
    if (!text) return std::nullopt;
    return game_server_answer::enciphered(*std::move(text));
}

std::optional<std::string> answer_items(game_server_items& io_items, const game_server_request& in_request) {
    const auto number = [&in_request](const char* in_field) {
        return std::stoll(in_request.field(in_field).value_or("0"));
    };
    if (in_request.packet == "get_item_req") {
        std::string text = "0";
        // The map lists items by rising index. A count of 3 for item 1 and -2 for item 4 give
        // "0|1|3|4|0", the debt shown as 0.
        for (const auto& [index, count] : io_items) text += "|" + std::to_string(index) + "|" + std::to_string(shown(count));
        return text;
    }
    if (in_request.packet == "use_item_req") {
        const std::int64_t index = number("item_index");
        // A count of 0 and a debt are both refused. Through item_answer() the refusal is booked
        // too: a resend with the same key gets "1" even if items were added since.
        if (0 >= io_items[index]) return std::string("1");
        --io_items[index];
        return "0|" + std::to_string(index);
    }
    return std::nullopt;
}

}  // namespace kolu_test
