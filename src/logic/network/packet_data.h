#pragma once
// One request waiting in the game-server queue: where it goes, the loader
// that carries its prepared request (the same one for every resend), the
// caller's fields before enciphering, the callback for its answer and, for
// a request that may be given up, what to do instead.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/io/http_form.h"
#include "runtime/io/http_request.h"

namespace logic::network {

// The answer split on "|"; element 0 is never read by a handler.
using answer_callback = std::function<void(const std::vector<std::string>&)>;
// Runs instead of the answer callback when the queue gives a request up.
using give_up_callback = std::function<void()>;

class packet_data {
public:
    packet_data(std::uint64_t in_id, std::string in_packet, std::string in_url,
                std::unique_ptr<rt::http_request> in_loader, std::optional<rt::http_form> in_origin_data,
                answer_callback in_callback);

    // Tells this entry apart from every other queued in the process.
    std::uint64_t id() const { return id_; }
    // The packet name; "" for a request sent to a full address.
    const std::string& packet() const { return packet_; }
    const std::string& url() const { return url_; }
    rt::http_request* loader() const { return loader_.get(); }
    const std::optional<rt::http_form>& origin_data() const { return origin_data_; }
    const answer_callback& callback() const { return callback_; }
    // Empty for a request that is resent until it is answered.
    const give_up_callback& give_up() const { return give_up_; }
    void set_give_up(give_up_callback in_give_up) { give_up_ = std::move(in_give_up); }
    bool did_send() const { return did_send_; }
    void set_did_send(bool in_value) { did_send_ = in_value; }
    // Kept in its place until what the device keeps of it is on disk.
    bool waits_for_disk() const { return waits_for_disk_; }
    void set_waits_for_disk(bool in_value) { waits_for_disk_ = in_value; }
    // The player (uid) logged in when the request was queued; "" for none.
    // Its answer is taken only for that player.
    const std::string& account() const { return account_; }
    void set_account(std::string in_uid) { account_ = std::move(in_uid); }

    // Does nothing; an entry has nothing to release before it is dropped.
    bool clear() { return true; }

private:
    std::uint64_t id_;
    std::string packet_;
    std::string url_;
    std::unique_ptr<rt::http_request> loader_;
    std::optional<rt::http_form> origin_data_;
    answer_callback callback_;
    give_up_callback give_up_;
    std::string account_;
    bool did_send_ = false;
    bool waits_for_disk_ = false;
};

}  // namespace logic::network
