#pragma once
// A player request that counts itself into the open basic-info batch: its
// ticket is taken as it goes, and its answer, once handled, hands the
// ticket back, so that the batch cannot close before it.
#include "logic/network/packet_data.h"
#include "runtime/io/http_form.h"

namespace logic::game {

class counted_request {
public:
    static void send_basic(const char* in_packet, rt::http_form in_fields, network::answer_callback in_on_answer = {});
};

}  // namespace logic::game
