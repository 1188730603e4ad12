#pragma once
// The ticket roulette's link to the game server; for now the one request
// that brings the ticket count up to date after tickets were paid.
#include <string>
#include <vector>

namespace logic::ticket_shop {

class connect_manager {
    struct guard {};

public:
    explicit connect_manager(guard) {}
    static connect_manager& getInstance();

    // Logged in: "ticket_get_req", whose answer replaces the count; offline
    // the count stands and "refresh_ticket" is raised. True.
    bool send_ticket_get();

private:
    void on_ticket_get_ans(const std::vector<std::string>& in_answer);
};

}  // namespace logic::ticket_shop
