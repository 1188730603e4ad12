#pragma once
// A frame received from the game server: its type is the packet name
// (chunk 0) and it carries every text of the frame, the name first and the
// parameters after it. The chunks also travel in the payload ("chunks"), so
// a listener rebuilds the record from the event it is handed with of().
#include <string>
#include <vector>

#include "runtime/events/event_dispatcher.h"

namespace logic::network {

class PacketHandlerEvent : public rt::event {
public:
    static constexpr const char* CHUNKS_KEY = "chunks";

    // The type is the first chunk ("" for none).
    explicit PacketHandlerEvent(std::vector<std::string> in_chunks);

    static PacketHandlerEvent of(const rt::event& in_event);

    const std::vector<std::string>& chunks_() const { return chunks_value_; }

    PacketHandlerEvent clone() const { return PacketHandlerEvent(chunks_value_); }
    // [PacketHandlerEvent type="…" bubbles=false cancelable=false eventPhase=2]
    std::string toString() const;

private:
    std::vector<std::string> chunks_value_;
};

// The payload list of a frame's texts, and the texts of such a list.
rt::payload chunks_payload(const std::vector<std::string>& in_chunks);
std::vector<std::string> chunks_of(const rt::payload& in_payload);

}  // namespace logic::network
