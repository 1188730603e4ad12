/*
 * Packs a received frame's texts and read time into an event and rebuilds the same record from a
 * plain rt::event.
 */
#include "logic/network/DebugPacketHandlerEvent.h"

#include "logic/network/PacketHandlerEvent.h"

namespace logic::network {

DebugPacketHandlerEvent::DebugPacketHandlerEvent(std::vector<std::string> in_chunks, double in_time)
    : chunks_value_(std::move(in_chunks)), time_value_(in_time) {
    type = DEBUG_PACKET;
    data.set(PacketHandlerEvent::CHUNKS_KEY, chunks_payload(chunks_value_));
    data.set(TIME_KEY, time_value_);
}

DebugPacketHandlerEvent DebugPacketHandlerEvent::of(const rt::event& in_event) {
    // The typed members cannot be reached through in_event, so they are read back from its
    // payload; a chunks value that is not a list yields no texts.
    DebugPacketHandlerEvent record(chunks_of(in_event.data[PacketHandlerEvent::CHUNKS_KEY]),
                                   in_event.data[TIME_KEY].as_real());
    record.target = in_event.target;
    record.current_target = in_event.current_target;
    return record;
}

std::string DebugPacketHandlerEvent::toString() const {
    return "[DebugPacketHandlerEvent type=\"" + type + "\" bubbles=" + (bubbles ? "true" : "false") +
           " cancelable=false eventPhase=2]";
}

}  // namespace logic::network
