#pragma once
// The notices' link to the game server: one request that carries nothing
// naming the player, whose answer replaces the notices held. Its
// refresh_event is raised on this object after every answer, also one
// that kept no notice; in client mode nothing is sent, so none follows.
#include <string>
#include <vector>

#include "runtime/events/event_dispatcher.h"

namespace logic::notice {

class connect_manager : public rt::event_dispatcher {
    struct guard {};

public:
    struct refresh_event {};

    explicit connect_manager(guard) {}
    static connect_manager& getInstance();

    // "noti_ios_get_req" on iOS, else "noti_get_req"; false when nothing
    // was sent (server use off).
    bool get_notice(bool in_is_ios);

    // Records of eight elements from element 1 (idx, type, str, img_url,
    // show_type, target, url, server_time); a record cut short at the end
    // reads its missing numbers as 0 and texts as "", one cut before its
    // type is dropped, as are records of type 0 and records whose numbers
    // are no numbers or out of their range. Later records replace earlier
    // ones of the same idx.
    void on_get_notice_ans(const std::vector<std::string>& in_answer);
};

}  // namespace logic::notice
