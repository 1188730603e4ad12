/*
 * Each public send appends an entry to one vector, and only the entry at its front is loaded. From
 * there callbacks take over: an answer goes to on_complete, while an error or ten seconds of
 * silence goes to show_error_popup, which plans a resend or gives the entry up. Both ways out of
 * the queue end in send_internal, which starts the next entry. Callbacks carry an entry's id
 * instead of a pointer and look it up again, because the entry may have left by then. The failure
 * count and the attempt flag describe the front entry alone.
 */
#include "logic/network/http_connect.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "common_lib/owner/owners.h"
#include "conf.h"
#include "logic/log/log.h"
#include "logic/network/keyed_packets.h"
#include "logic/user/user_data.h"
#include "logic/util/util_crypt.h"
#include "runtime/core/loop.h"
#include "runtime/device/device_log.h"
#include "runtime/io/local_store.h"

namespace logic::network {

namespace {

constexpr const char* TAG = "http_connect";
// What a trace shows instead of a password.
constexpr const char* HIDDEN = "***";
// The account-adjust answer echoes the new password in this element.
constexpr std::size_t ADJUST_ANSWER_PASSWORD = 3;

void trace(const std::string& in_tag, const std::string& in_text) {
    log::log::getInstance().print_trace(in_tag, in_text);
}

// Keeps empty elements, so positions stay true: "a||b" gives three parts and "a|" gives "a" and
// "". An empty text gives one empty element, so the result is never an empty vector.
std::vector<std::string> split(std::string_view in_text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t bar = in_text.find('|', start);
        if (bar == std::string_view::npos) {
            out.emplace_back(in_text.substr(start));
            return out;
        }
        out.emplace_back(in_text.substr(start, bar - start));
        start = bar + 1;
    }
}

// The inverse of split: bars go only between parts, so an answer that is split and joined again
// comes back unchanged.
std::string join(const std::vector<std::string>& in_parts) {
    std::string out;
    for (std::size_t i = 0; i < in_parts.size(); ++i) {
        if (i > 0) out += '|';
        out += in_parts[i];
    }
    return out;
}

// The caller's fields as the send trace shows them: passwords hidden.
std::string traced_fields(const std::optional<rt::http_form>& in_fields) {
    if (!in_fields) return "";
    std::string out;
    for (const auto& [name, value] : in_fields->fields()) {
        if (!out.empty()) out += '&';
        out += rt::http_form::escape(name) + "=" + (name == "pw" ? HIDDEN : rt::http_form::escape(value));
    }
    return out;
}

// Only the account-adjust answer is altered. The size check lets one with fewer than four
// elements, which has no element 3 to hide, through as it is.
std::string traced_answer(std::string_view in_text, const std::string& in_packet) {
    if (in_packet != "account_adjust_req") return std::string(in_text);
    std::vector<std::string> parts = split(in_text);
    if (parts.size() > ADJUST_ANSWER_PASSWORD) parts[ADJUST_ANSWER_PASSWORD] = HIDDEN;
    return join(parts);
}

}  // namespace

http_connect& http_connect::getInstance() {
    // The constructor is private, so std::make_unique could not reach it; the lambda is written
    // inside a member and may call new itself.
    return common_lib::owner::application().get<http_connect>(
        [] { return std::unique_ptr<http_connect>(new http_connect()); });
}

http_connect::http_connect() : connection_check_timer_(CONNECTION_CHECK_MS, 1) {
    connection_check_timer_.set_handler([this] { onConnectionTimerComplete(); });
}

bool http_connect::send(const std::string& in_packet, std::optional<rt::http_form> in_fields,
                        answer_callback in_callback, bool in_need_encrypt, bool in_is_force) {
    // The checks run before get_ip, so a refused request does not use up a host's turn. The server
    // check comes first, so with server use off a missing key is not logged either.
    if (refuses(in_is_force) || lacks_key(in_packet, in_fields ? &*in_fields : nullptr)) return false;
    std::string url = get_ip() + "/" + conf::domain_name() + "/handler/" + in_packet + ".php";
    return queue_request(in_packet, std::move(url), std::move(in_fields), std::move(in_callback), in_need_encrypt);
}

bool http_connect::send_bounded(const std::string& in_packet, rt::http_form in_fields, answer_callback in_callback,
                                give_up_callback in_on_give_up) {
    // The fields are only looked at here and are moved into the queue afterwards, so this check
    // has to come before queue_request.
    if (refuses(false) || lacks_key(in_packet, &in_fields)) return false;
    std::string url = get_ip() + "/" + conf::domain_name() + "/handler/" + in_packet + ".php";
    return queue_request(in_packet, std::move(url), std::move(in_fields), std::move(in_callback), true,
                         std::move(in_on_give_up));
}

bool http_connect::send_kept(const std::string& in_packet, rt::http_form in_fields, answer_callback in_callback,
                             give_up_callback in_on_give_up) {
    if (refuses(false) || lacks_key(in_packet, &in_fields)) return false;
    std::string url = get_ip() + "/" + conf::domain_name() + "/handler/" + in_packet + ".php";
    // The last argument makes the entry wait for the disk; apart from that the path is the one
    // send_bounded takes.
    return queue_request(in_packet, std::move(url), std::move(in_fields), std::move(in_callback), true,
                         std::move(in_on_give_up), true);
}

bool http_connect::send_with_url(const std::string& in_url, std::optional<rt::http_form> in_fields,
                                 answer_callback in_callback, bool in_need_encrypt, bool in_is_force) {
    if (refuses(in_is_force)) return false;
    // The packet name is empty because there is only an address. No key is checked here, so a
    // caller that needs one has to see to it.
    return queue_request("", in_url, std::move(in_fields), std::move(in_callback), in_need_encrypt);
}

// The order matters: the line end hides the bar, so it has to go first. "\r\n1|a|\r\n" becomes
// "1|a". Each step removes one character at most, so "1|a||" keeps one bar and with it an empty
// last element. Every step tests for empty again, since the step before may have taken the last
// character.
std::string http_connect::retrieve_exception(std::string_view in_text) {
    if (!in_text.empty() && in_text.front() == '\r') in_text.remove_prefix(1);
    if (!in_text.empty() && in_text.front() == '\n') in_text.remove_prefix(1);
    if (!in_text.empty() && in_text.back() == '\n') in_text.remove_suffix(1);
    if (!in_text.empty() && in_text.back() == '\r') in_text.remove_suffix(1);
    if (!in_text.empty() && in_text.back() == '|') in_text.remove_suffix(1);
    return std::string(in_text);
}

void http_connect::set_network_error_popup(show_popup_fn in_show, hide_popup_fn in_hide) {
    show_popup_ = std::move(in_show);
    hide_popup_ = std::move(in_hide);
}

bool http_connect::refuses(bool in_is_force) const { return !in_is_force && !conf::use_server(); }

// A packet that is not in the key table passes. For one that is, missing fields, a missing key
// field and a key with an empty value all count as lacking it.
bool http_connect::lacks_key(const std::string& in_packet, const rt::http_form* in_fields) {
    const std::optional<std::string_view> key = key_field_of(in_packet);
    if (!key) return false;
    if (in_fields)
        for (const auto& [name, value] : in_fields->fields())
            if (name == *key && !value.empty()) return false;
    rt::device_log::write("[http_connect]" + in_packet + " refused: sent without its key");
    return true;
}

// Each call flips the index, so call it once per request: the first request gets
// game_server_address, the second game_server_address2, the third the first again. A resend does
// not come through here and keeps the host it was queued with.
const std::string& http_connect::get_ip() {
    if (ip_index_ == 0) {
        ip_index_ = 1;
        return conf::game_server_address();
    }
    ip_index_ = 0;
    return conf::game_server_address2();
}

bool http_connect::queue_request(std::string in_packet, std::string in_url, std::optional<rt::http_form> in_fields,
                                 answer_callback in_callback, bool in_need_encrypt, give_up_callback in_on_give_up,
                                 bool in_after_writes) {
    auto loader = std::make_unique<rt::http_request>(client_);
    loader->set_url(in_url);
    loader->set_method(rt::http_method::post);
    if (in_fields) {
        if (in_need_encrypt) {
            rt::http_form body;
            // The whole encoded form is enciphered into the single field "data". The plain fields
            // stay in in_fields, because the entry needs them for the send trace and for finding
            // the uid below.
            body.add("data", util::util_crypt::getInstance().encrypt(in_fields->encode()));
            loader->set_form(std::move(body));
        } else {
            loader->set_form(*in_fields);
        }
    }
    // Ids only count up and are not reused, so a callback that comes after its entry has left
    // cannot hit a newer one by mistake.
    const std::uint64_t id = next_id_++;
    // The loader lives in the queue entry, so it never calls back after us.
    loader->on_complete([this, id](const rt::http_response& in_response) { on_answer(id, in_response); });
    packet_vec_.push_back(std::make_unique<packet_data>(id, std::move(in_packet), std::move(in_url), std::move(loader),
                                                        std::move(in_fields), std::move(in_callback)));
    // The give-up callback, the account and the disk wait must all be set before send_internal,
    // which may start this entry at once.
    packet_vec_.back()->set_give_up(std::move(in_on_give_up));
    // A request for a player (one that names a uid) belongs to the account
    // logged in as it is queued; one that names none (the version, the
    // game-wide tables) is anybody's.
    bool names_a_player = false;
    if (const std::optional<rt::http_form>& fields = packet_vec_.back()->origin_data())
        for (const auto& [name, value] : fields->fields()) names_a_player = names_a_player || "uid" == name;
    if (names_a_player) packet_vec_.back()->set_account(user::user_data::getInstance().uid());
    if (in_after_writes) {
        // The flag is set before the callback is registered, so a callback that ran at once would
        // still find it to clear. Registered first, it could leave the entry waiting for good and
        // the queue blocked behind it.
        packet_vec_.back()->set_waits_for_disk(true);
        rt::local_store::when_written([alive = alive_.watch(), this, id] {
            // The store may call after this object is gone; the liveness token is tested before
            // any member is touched.
            if (!alive) return;
            if (packet_data* entry = find(id)) entry->set_waits_for_disk(false);
            send_internal();
        });
    }
    send_internal();
    return true;
}

// May be called at any time: it does nothing while the front entry is in flight or waits for the
// disk. A waiting front entry also holds back everything behind it, which is what keeps the order.
void http_connect::send_internal() {
    if (packet_vec_.empty()) return;
    packet_data& head = *packet_vec_.front();
    if (head.did_send() || head.waits_for_disk() || !head.loader() || head.url().empty()) return;
    head.set_did_send(true);
    head_failures_ = 0;
    start_loading(head);
    trace_send(head);
}

// Used for the first try and for every resend. It clears attempt_failed_ so that the new try can
// be counted, but leaves head_failures_ alone, since that count runs across tries.
void http_connect::start_loading(packet_data& in_entry) {
    attempt_failed_ = false;
    in_entry.loader()->restart();
    connection_check_timer_.reset();
    connection_check_timer_.start();
}

void http_connect::on_answer(std::uint64_t in_id, const rt::http_response& in_response) {
    if (in_response.ok())
        on_complete(in_id, in_response.body);
    else
        on_error(in_id, in_response.message);
}

void http_connect::on_complete(std::uint64_t in_id, const std::string& in_body) {
    connection_check_timer_.stop();
    popup_asked_ = false;
    // Only a popup this queue opened is closed: the resource update opens
    // the same kind and waits for its own retry button.
    if (popup_shown_ && hide_popup_) hide_popup_();
    popup_shown_ = false;

    // Searched by id, because the entry may already have left the queue.
    auto it = std::find_if(packet_vec_.begin(), packet_vec_.end(),
                           [in_id](const auto& in_entry) { return in_entry->id() == in_id; });
    if (it != packet_vec_.end()) {
        // Leaving the queue ends the listening: a late answer finds no entry.
        std::unique_ptr<packet_data> entry = std::move(*it);
        packet_vec_.erase(it);
        head_failures_ = 0;
        // An entry without a callback skips the account check, so nothing is logged as dropped for
        // it.
        if (entry->callback() && is_for_current_account(*entry, "answer")) {
            std::vector<std::string> answer = retrieve(check_decrypt(in_body), entry->packet());
            // The callback may queue more requests; the entry is already gone.
            answer_callback callback = entry->callback();
            callback(answer);
        }
    }
    // If the callback queued a request, that call has already started the next entry and this one
    // finds it sent and returns. Without it the queue would stop whenever a callback queues
    // nothing.
    send_internal();
}

void http_connect::on_error(std::uint64_t in_id, const std::string& in_message) {
    connection_check_timer_.stop();
    trace(TAG, " onError : " + in_message);
    if (!find(in_id)) return;
    // Must be set before show_error_popup, because both the give-up and the delayed resend find
    // their entry through it.
    error_loader_ = in_id;
    show_error_popup([this] { resend_error_loader(); });
}

void http_connect::onConnectionTimerComplete() {
    // Null when the front entry has not been sent, for example while it waits for the disk; then
    // there is no silence to count.
    packet_data* head = sent_head();
    if (!head || !head->loader()) {
        send_internal();
        return;
    }
    // The silent load stays open until the resend, so a late answer still counts.
    error_loader_ = head->id();
    show_error_popup([this] { resend_error_loader(); });
}

// For a request without a give-up callback, failures one and two only plan a resend, the third
// also opens the popup, and later ones go on resending behind it. A bounded request leaves at the
// third and returns before the popup and the resend. If a try goes silent at ten seconds and then
// errs before its resend, attempt_failed_ is already set and the count rises by one, not two.
void http_connect::show_error_popup(std::function<void()> in_fn) {
    if (!attempt_failed_) {
        attempt_failed_ = true;
        ++head_failures_;
    }
    if (head_failures_ >= BOUNDED_TRIES && give_up_error_loader()) return;
    if (head_failures_ >= FAILURES_BEFORE_POPUP && !popup_asked_ && show_popup_) {
        popup_asked_ = true;
        popup_shown_ = true;
        show_popup_([alive = alive_.watch(), this] {
            if (alive) resend_head_now();
        });
    }
    resend_timer_ = rt::loop::current().call_after_ms(RESEND_DELAY_MS, std::move(in_fn));
}

// Only a failing entry with a give-up callback is taken out. On false nothing has changed, and the
// caller goes on to the popup and the resend.
bool http_connect::give_up_error_loader() {
    auto it = std::find_if(packet_vec_.begin(), packet_vec_.end(), [this](const auto& in_entry) {
        return error_loader_ && in_entry->id() == *error_loader_;
    });
    if (it == packet_vec_.end() || !(*it)->give_up()) return false;
    // Leaving the queue destroys the loader, which cancels a transfer still open.
    std::unique_ptr<packet_data> entry = std::move(*it);
    packet_vec_.erase(it);
    // The id and the pending resend belong to the entry that has just left, so both are cleared
    // before the caller is told.
    error_loader_.reset();
    resend_timer_.cancel();
    head_failures_ = 0;
    trace(TAG, " gave up " + entry->packet() + " after " + std::to_string(BOUNDED_TRIES) + " tries");
    // The caller may queue more requests; the entry is already gone.
    give_up_callback give_up = entry->give_up();
    if (is_for_current_account(*entry, "give-up")) give_up();
    send_internal();
    return true;
}

void http_connect::resend_error_loader() {
    if (!error_loader_) return;
    // The entry may have been answered during the delay; then find gives null and nothing is sent
    // twice.
    if (packet_data* entry = find(*error_loader_)) start_loading(*entry);
}

// Run by the popup's button. The delayed resend is cancelled first, or it would restart the
// transfer this one has just begun. The failure count stays at three or more, so the next failed
// try opens the popup again at once.
void http_connect::resend_head_now() {
    resend_timer_.cancel();
    // The popup has closed: a further failure may open it again.
    popup_asked_ = false;
    if (packet_data* head = sent_head())
        start_loading(*head);
    else
        send_internal();
}

// A bar marks the answer as plain text: "1|ok" is returned untouched, and anything without a bar
// is taken as enciphered. The line end is trimmed before deciphering, as it is not part of the
// enciphered text.
std::string http_connect::check_decrypt(const std::string& in_body) const {
    if (in_body.find('|') != std::string::npos) return in_body;
    std::string trimmed = retrieve_exception(in_body);
    // An empty or undecipherable answer reaches its callback as one empty
    // element, so every handler takes its failure branch instead of waiting.
    if (trimmed.empty()) {
        trace(TAG, " decrypt error!");
        return "";
    }
    std::optional<std::string> plain = util::util_crypt::getInstance().decrypt(trimmed);
    if (!plain) {
        trace(TAG, " decrypt error!");
        return "";
    }
    return *plain;
}

std::vector<std::string> http_connect::retrieve(std::string_view in_text, const std::string& in_packet) const {
    // Needed even after check_decrypt, which returns plain answers untrimmed and deciphered ones
    // as they came out.
    std::string trimmed = retrieve_exception(in_text);
    if (conf::is_debug()) trace("http R", " " + traced_answer(trimmed, in_packet));
    return split(trimmed);
}

void http_connect::trace_send(const packet_data& in_entry) const {
    trace("http S", " " + in_entry.url() + "|" + traced_fields(in_entry.origin_data()));
}

// An entry with no account is for anybody and passes. The account was noted when the request was
// queued, so the comparison shows a change made at any time since.
bool http_connect::is_for_current_account(const packet_data& in_entry, const char* in_what) {
    if (in_entry.account().empty() || in_entry.account() == user::user_data::getInstance().uid()) return true;
    rt::device_log::write("[http_connect]" + std::string(in_what) + " of " + in_entry.packet() +
                          " dropped: sent for the account before this one");
    return false;
}

// The pointer holds until the entry is erased. Entries are kept by unique_ptr, so growth of the
// vector does not move them.
packet_data* http_connect::find(std::uint64_t in_id) const {
    for (const auto& entry : packet_vec_)
        if (entry->id() == in_id) return entry.get();
    return nullptr;
}

// Only the front entry is ever marked sent, and it stays in front until it leaves, so the first
// match is the one in flight or waiting for its resend.
packet_data* http_connect::sent_head() const {
    for (const auto& entry : packet_vec_)
        if (entry->did_send()) return entry.get();
    return nullptr;
}

}  // namespace logic::network
