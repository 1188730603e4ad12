/*
 * Keeps the installed friends, the contacts and the waiting requests in three vectors and answers
 * lookups by scanning them for a uid. Setters find the friend first and return false when there is
 * none. Heart waits are stored as seconds relative to one shared base time,
 * received_heart_packet_time_, so a friend's value means something only together with that base.
 * Changes to the requests also feed the message manager's badge count.
 */
#include "logic/friend/friend_manager.h"

#include <algorithm>
#include <cmath>

#include "common_lib/owner/owners.h"
#include "logic/game/game_manager.h"
#include "logic/message/message_manager.h"

namespace logic::friend_ {

namespace {

// The pointer aims into the vector itself, so a later push or clear of that list can leave it
// dangling; use it at once and don't store it. With duplicate uids the first entry wins.
friend_data* find_in(std::vector<friend_data>& in_list, const std::string& in_uid) {
    for (friend_data& each : in_list)
        if (each.uid() == in_uid) return &each;
    return nullptr;
}

}  // namespace

friend_manager& friend_manager::getInstance() {
    return common_lib::owner::account().get<friend_manager>([] { return std::make_unique<friend_manager>(guard{}); });
}

bool friend_manager::reset() {
    installed_.clear();
    not_installed_.clear();
    requests_.clear();
    received_heart_packet_time_ = -1;
    return true;
}

// Clears the installed list alone; contacts, requests and the heart base time stay, unlike in
// reset().
bool friend_manager::reset_installed_friends() {
    installed_.clear();
    return true;
}

// Updating in place keeps one entry per uid, which friends_count() relies on.
void friend_manager::push_installed_user_data(const friend_data& in_friend) {
    if (friend_data* known = get_installed_friend(in_friend.uid())) {
        known->update_info(in_friend);
        return;
    }
    installed_.push_back(in_friend);
}

// Unlike the installed list, nothing is merged here: a uid pushed twice is listed twice, and
// lookups return the first.
void friend_manager::push_not_installed_user_data(const friend_data& in_friend) { not_installed_.push_back(in_friend); }

friend_data* friend_manager::get_installed_friend(const std::string& in_uid) { return find_in(installed_, in_uid); }

friend_data* friend_manager::get_not_installed_friend(const std::string& in_uid) {
    return find_in(not_installed_, in_uid);
}

friend_data* friend_manager::get_friend(const std::string& in_uid) {
    if (friend_data* installed = get_installed_friend(in_uid)) return installed;
    return get_not_installed_friend(in_uid);
}

bool friend_manager::set_brief_info(const std::string& in_uid, std::uint32_t in_stage_level,
                                    std::uint32_t in_stage_depth, std::uint32_t in_full_set_index,
                                    std::uint32_t in_last_stage_level, std::uint32_t in_last_stage_depth,
                                    double in_last_stage_score) {
    friend_data* found = get_friend(in_uid);
    if (!found) return false;
    found->set_brief_info(in_stage_level, in_stage_depth, in_full_set_index, in_last_stage_level, in_last_stage_depth,
                          in_last_stage_score);
    return true;
}

bool friend_manager::set_msg_blocked(const std::string& in_uid, bool in_value) {
    friend_data* found = get_friend(in_uid);
    if (!found) return false;
    found->set_is_msg_blocked(in_value);
    return true;
}

bool friend_manager::set_heart_cooltime(const std::string& in_uid, double in_seconds) {
    friend_data* found = get_friend(in_uid);
    if (!found) return false;
    found->set_heart_cooltime(in_seconds);
    return true;
}

// The wait is stored relative to the shared base, so it comes out zero or negative. With the base
// at 1000 and now at 1600 it is -600; at 1700 calc_heart_enable gets -600 + 1700 - 1000 = 100
// seconds elapsed.
bool friend_manager::set_heart_given_now(const std::string& in_uid) {
    friend_data* found = get_friend(in_uid);
    if (!found) return false;
    const double now = game::game_manager::getInstance().total_game_time();
    // Before any heart answer no friend's wait counts from the base time.
    if (received_heart_packet_time_ < 0) received_heart_packet_time_ = now;
    // A heart given exactly one second after the base would yield -1 and read as no wait at all,
    // so it is nudged to the next double towards zero.
    double ago = received_heart_packet_time_ - now;
    // -1 means "no heart within a day".
    if (-1 == ago) ago = std::nextafter(-1.0, 0.0);
    found->set_heart_cooltime(ago);
    raise(heart_given_event{in_uid});
    return true;
}

// This is the stored value, not the time left, and it doesn't grow as time passes.
double friend_manager::get_heart_cooltime(const std::string& in_uid) {
    const friend_data* found = get_friend(in_uid);
    return found ? found->heart_cooltime() : 0;
}

// Moves the base for every friend at once: waits not set again afterwards are counted from the new
// base.
void friend_manager::refresh_received_heart_packet_time() {
    received_heart_packet_time_ = game::game_manager::getInstance().total_game_time();
}

// Example: a stored wait of 3600 with 600 seconds since the base gives 4200 elapsed and 82200
// left, returned as 0 days, 22 hours, 50 minutes, 0 seconds.
std::optional<util::time_data> friend_manager::calc_heart_enable(const friend_data* in_friend) const {
    if (!in_friend) return std::nullopt;
    const util::time_data zero(0, 0, 0, 0);
    if (-1 == in_friend->heart_cooltime()) return zero;
    const double elapsed =
        in_friend->heart_cooltime() + game::game_manager::getInstance().total_game_time() - received_heart_packet_time_;
    if (!std::isfinite(elapsed) || elapsed > SEND_HEART_COOLTIME) return zero;
    const double left = std::floor(SEND_HEART_COOLTIME - elapsed);
    if (left < 1) return zero;
    // A negative elapsed time would give more than a day left; the cap holds it at 86400, which
    // becomes 1 day, 0:00:00.
    auto seconds = static_cast<std::int32_t>(std::min(left, SEND_HEART_COOLTIME));
    const std::int32_t days = seconds / 86400;
    seconds %= 86400;
    const std::int32_t hours = seconds / 3600;
    seconds %= 3600;
    return util::time_data(days, hours, seconds / 60, seconds % 60);
}

// Raises no event; the caller dispatches the refresh once its pushes are done.
bool friend_manager::push_request_data(const request* in_request) {
    if (!in_request) return false;
    requests_.push_back(*in_request);
    return true;
}

// The erase comes first so that listeners and the badge see the shortened list. Returns true even
// when no request matched.
bool friend_manager::remove_request_data(const std::string& in_uid, bool in_need_refresh) {
    const auto found = std::find_if(requests_.begin(), requests_.end(),
                                    [&in_uid](const request& in_request) { return in_request.uid() == in_uid; });
    if (found != requests_.end()) requests_.erase(found);
    if (in_need_refresh) dispatch_request_data_refresh();
    message::message_manager& box = message::message_manager::getInstance();
    box.set_friend_request_count_when_login(static_cast<std::uint32_t>(requests_.size()));
    box.dispatch_count(box.total_size());
    return true;
}

}  // namespace logic::friend_
