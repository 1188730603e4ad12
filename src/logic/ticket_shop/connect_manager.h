#pragma once
// The ticket roulette's link to the game server: the prize table, tickets
// earned and brought up to date, and the three kinds of pick. While the
// player is not logged in the table, the tickets and the paid pick are
// handled on the device; the free pick has no device path, so offline it is
// never offered. Each outcome reaches the roulette as a typed event raised
// on this object.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/events/event_dispatcher.h"

namespace logic::ticket_shop {

class connect_manager : public rt::event_dispatcher {
    struct guard {};

public:
    // A pick has an outcome: the prize's index, or -1 when none was won
    // (refused, failed, or an answer that names no prize).
    struct pick_event {
        std::int32_t pick_index = -1;
    };
    // Whether a free pick is offered now.
    struct pick_free_enable_event {
        bool is_enable = false;
    };
    // The prize table is ready to be shown.
    struct goods_refresh_event {};

    explicit connect_manager(guard) {}
    static connect_manager& getInstance();

    // The first call of a logged-in process asks the server for its prize
    // table; every other call (and an offline one) announces the table held.
    bool send_goods_info();
    // Tickets found in a run. Below 1: false, nothing done. Offline the
    // count grows at once; online the request is kept with the run's end
    // (kept_run_ends), goes once the run's booking is on disk, and the
    // server's total replaces the count.
    bool send_ticket_add(std::int32_t in_ticket);
    // Logged in: "ticket_get_req", whose answer replaces the count, then
    // in_then whatever it held; offline the count stands and
    // "refresh_ticket" is raised (in_then at once). True.
    bool send_ticket_get(std::function<void()> in_then = {});
    // A paid spin, with tickets or with rubies. Online the server draws,
    // charges and puts the prize in the message box (true); offline the
    // device does the same and answers whether a prize was won.
    bool send_pick(bool in_is_use_ticket);
    // The day's free pick and the check whether one is offered: server only.
    bool send_pick_free();
    bool send_pick_free_enable();

    // The device's paid pick: refused (-1 event, false) without the price,
    // when the draw finds no prize or one the message box cannot keep; else
    // charged and the prize given as a gift in the box, both in one store
    // commit (the price is handed back when no gift could be made), then
    // announced.
    bool pick_local(bool in_is_use_ticket);

    // The answer to a run's "ticket_add_req" (kept_run_ends sends it): its
    // total replaces the count.
    void on_ticket_add_ans(const std::vector<std::string>& in_answer);

private:
    // The spin's price taken in_times times (-1 hands it back).
    static void charge(bool in_is_use_ticket, std::int32_t in_times);
    void on_goods_info_ans(const std::vector<std::string>& in_answer);
    void on_ticket_get_ans(const std::vector<std::string>& in_answer);
    void on_pick_ans(const std::vector<std::string>& in_answer);
    void on_pick_free_ans(const std::vector<std::string>& in_answer);
    void on_pick_free_enable_ans(const std::vector<std::string>& in_answer);
    // The count an answer's element 1 gives, applied with what the device
    // changed without the server laid on; false when it gives none.
    bool apply_ticket_total(const std::vector<std::string>& in_answer, const char* in_packet);

    bool did_send_get_goods_info_ = false;
};

}  // namespace logic::ticket_shop
