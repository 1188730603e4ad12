#pragma once
// A feature's share of the basic-info batch as these tests need it: one
// request under the feature's packet name, counted in the batch (or not
// counted), whose answer only counts itself out.
#include <string>

#include "logic/game/game_connect_manager.h"
#include "logic/network/http_connect.h"

namespace kolu_test {

class family_stand_in {
public:
    enum class counted { basic, no };

    family_stand_in(std::string in_packet, counted in_counted) : packet_(std::move(in_packet)), counted_(in_counted) {}

    void send_batch_request() {
        auto& batches = logic::game::game_connect_manager::getInstance();
        std::optional<logic::game::game_connect_manager::batch_ticket> ticket;
        if (counted_ == counted::basic) ticket = batches.add_send_basic_packet_count();
        const counted kind = counted_;
        logic::network::http_connect::getInstance().send(
            packet_, rt::http_form(),
            [ticket, kind](const std::vector<std::string>&) {
                if (kind == counted::basic)
                    logic::game::game_connect_manager::getInstance().sub_send_basic_packet_count(ticket);
            },
            true);
    }

private:
    std::string packet_;
    counted counted_;
};

}  // namespace kolu_test
