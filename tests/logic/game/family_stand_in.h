#pragma once
// A feature's share of a batch as these tests need it: one request under
// the feature's packet name, counted in the sync or basic-info batch (or
// not counted), whose answer only counts itself out.
#include <string>

#include "logic/game/game_connect_manager.h"
#include "logic/network/http_connect.h"

namespace kolu_test {

class family_stand_in {
public:
    enum class counted { sync, basic, no };

    family_stand_in(std::string in_packet, counted in_counted) : packet_(std::move(in_packet)), counted_(in_counted) {}

    void send_batch_request() {
        auto& batches = logic::game::game_connect_manager::getInstance();
        std::optional<logic::game::game_connect_manager::batch_ticket> ticket;
        if (counted_ == counted::sync) ticket = batches.add_send_sync_packet_count();
        if (counted_ == counted::basic) ticket = batches.add_send_basic_packet_count();
        const counted kind = counted_;
        logic::network::http_connect::getInstance().send(
            packet_, rt::http_form(),
            [ticket, kind](const std::vector<std::string>&) {
                auto& answered = logic::game::game_connect_manager::getInstance();
                if (kind == counted::sync) answered.sub_send_sync_packet_count(ticket);
                if (kind == counted::basic) answered.sub_send_basic_packet_count(ticket);
            },
            true);
    }

private:
    std::string packet_;
    counted counted_;
};

}  // namespace kolu_test
