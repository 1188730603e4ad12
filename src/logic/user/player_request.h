#pragma once
// What the feature connect managers share when they ask the game server
// something for the player: the two fields nearly every request starts
// with, and the enciphered send.
#include <string>

#include "logic/network/packet_data.h"
#include "runtime/io/http_form.h"

namespace logic::user {

class player_request {
public:
    // "uid" (the player's id), then "db_idx" (the session's database index).
    static rt::http_form fields();
    // Those two, then the key of a request that spends or grants
    // (keyed_packets.h): a fresh "unique_str", the same on every resend.
    static rt::http_form keyed_fields();
    // Adds such a key to fields built otherwise.
    static void add_key(rt::http_form& io_fields);
    // The player's id and the database index as sent, for requests that
    // place other fields between them.
    static std::string uid();
    static std::string db_idx();
    // Queues the request enciphered; false, and nothing queued, while
    // server use is off.
    static bool send(const char* in_packet, rt::http_form in_fields, network::answer_callback in_callback = {});
};

}  // namespace logic::user
