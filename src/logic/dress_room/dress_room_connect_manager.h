#pragma once
// The dress requests to the game server: the owned sets of the player's-data
// batch (also read back after an offline change went up) and the wearing of
// a set.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace logic::dress_room {

class dress_room_connect_manager {
    struct guard {};

public:
    explicit dress_room_connect_manager(guard) {}
    dress_room_connect_manager(const dress_room_connect_manager&) = delete;
    dress_room_connect_manager& operator=(const dress_room_connect_manager&) = delete;

    static dress_room_connect_manager& getInstance();

    // Asks for the owned sets and their experience, counted in the
    // player's-data batch; the answer replaces the records, then in_then
    // follows, whatever it held.
    void send_get_have_req(std::function<void()> in_then = {});
    // The same list outside the batch; in_then(true) once it replaced the
    // records, false for an answer that could not be read.
    void ask_owned(std::function<void(bool in_read)> in_then);
    // Tells the server the set worn; its answer wears the set it names.
    void send_equip_req(std::uint32_t in_index);

    void on_get_have_ans(const std::vector<std::string>& in_answer);
    void on_equip_ans(const std::vector<std::string>& in_answer);
};

}  // namespace logic::dress_room
