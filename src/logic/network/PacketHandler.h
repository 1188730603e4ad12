#pragma once
// Reads the frames of the game server's socket link and raises one
// PacketHandlerEvent per frame, named by its packet name. A frame is its
// total length (from the start of the length field), a word that is
// dropped, the number of texts, another dropped word, and then each text
// as its byte length, a dropped word and the bytes. A frame whose body has
// not fully arrived waits for the next data; the length read from its head
// is kept meanwhile.
//
// The sizes inside a frame come from the peer, so they are checked against
// the frame's own length: a frame whose texts would run past its end, or
// that holds no packet name, is dropped whole and the reading goes on with
// the next frame. A length that does not even cover the 8-byte head counts
// as filler, like a length of 0.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "logic/network/frame_input.h"
#include "runtime/events/event_dispatcher.h"

namespace logic::network {

class PacketHandler : public rt::event_dispatcher {
public:
    static constexpr std::uint32_t FRAME_HEAD_SIZE = 8;

    // Reads every complete frame of in_input while in_keep_reading() holds
    // (a listener may close the link between two frames).
    void Handle(frame_input& in_input, const std::function<bool()>& in_keep_reading);
    // Raises the frame event for texts that did not come from the socket.
    void dispatchArtificialPacket(const std::vector<std::string>& in_chunks);

    // Forgets a frame whose body never came: a new connection starts afresh.
    void reset() { pending_length_ = 0; }
    // The length of the frame whose head was read and whose body is awaited.
    std::uint32_t pending_length() const { return pending_length_; }

private:
    // The texts of one frame body; none when the body is malformed.
    static std::optional<std::vector<std::string>> read_body(frame_input& in_body);
    void dispatch_frame(const std::vector<std::string>& in_chunks);

    std::uint32_t pending_length_ = 0;
};

}  // namespace logic::network
