#pragma once
// The attendance book's link to the game server, which keeps the
// attendance: the day's request (once per login), whose answer opens the
// book or lets the world map's arrival chain go on, and the days' rewards,
// which overwrite the table and raise refresh_event on this object.
// Offline there is no attendance.
#include <string>
#include <vector>

#include "runtime/events/event_dispatcher.h"

namespace logic::attendance {

class connect_manager : public rt::event_dispatcher {
    struct guard {};

public:
    static constexpr unsigned POPUP_ATTENDANCE_BOOK = 40;
    // The usage text of the own-info request sent when there is no book.
    static constexpr const char* MY_INFO_USAGE = "undefined";

    struct refresh_event {};

    explicit connect_manager(guard) {}
    static connect_manager& getInstance();

    // "attendance_get_req"; false, nothing sent, offline or when already
    // sent since the last reset.
    bool send_get_req();
    // Forgets the request was sent; a logout ends this object, which does the same.
    void reset() { did_send_get_req_ = false; }
    // "attendance_goods_get_req", the days' rewards. True.
    bool send_get_overall_info_req();

    // -1 (no book today) or an element 1 that is no number: the own info is
    // asked again and the arrival chain goes on. Anything else (a missing
    // element 1 reads 0): the message count is asked again and the book
    // opens with the whole answer.
    void on_get_ans(const std::vector<std::string>& in_answer);
    // Records of (day, reward type, count) from element 1; a record whose
    // day has a row overwrites it, others are passed over. The answer is
    // read whole before any row changes; one with a value that is no
    // unsigned number changes nothing. Then refresh_event.
    void on_goods_ans(const std::vector<std::string>& in_answer);

private:
    bool did_send_get_req_ = false;
};

}  // namespace logic::attendance
