// The socket layer's frame reader: the bytes of the game server's socket,
// arriving in pieces as a connection delivers them. The first byte sets
// the piece size, so a frame can end in the middle of a length or a text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "logic/network/PacketHandler.h"
#include "logic/network/frame_input.h"
#include "support/fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* in_data, std::size_t in_size) {
    kolu_fuzz::fuzz_env::get();
    if (in_size == 0) return 0;
    const std::size_t piece = std::size_t{in_data[0]} + 1;
    logic::network::PacketHandler handler;
    logic::network::frame_input input;
    for (std::size_t at = 1; at < in_size; at += piece) {
        const std::size_t end = std::min(in_size, at + piece);
        input.append(std::vector<std::uint8_t>(in_data + at, in_data + end));
        handler.Handle(input, [] { return true; });
        if (handler.pending_length() == 0 && input.available() >= logic::network::PacketHandler::FRAME_HEAD_SIZE)
            kolu_fuzz::fail("a whole frame head was left unread");
    }
    return 0;
}
