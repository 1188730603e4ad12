/*
 * Turns a frame's texts into a named event and back: the constructor writes them both to the
 * record and to the payload, and of() reads the payload to rebuild the record.
 */
#include "logic/network/PacketHandlerEvent.h"

namespace logic::network {

rt::payload chunks_payload(const std::vector<std::string>& in_chunks) {
    rt::payload_list list;
    list.reserve(in_chunks.size());
    for (const std::string& chunk : in_chunks) list.emplace_back(chunk);
    return rt::payload(std::move(list));
}

std::vector<std::string> chunks_of(const rt::payload& in_payload) {
    std::vector<std::string> chunks;
    // Any other kind of payload gives an empty list, and of() then builds a record with an empty
    // type.
    if (in_payload.type() != rt::payload::kind::list) return chunks;
    for (const rt::payload& chunk : in_payload.as_list()) chunks.push_back(chunk.as_text());
    return chunks;
}

PacketHandlerEvent::PacketHandlerEvent(std::vector<std::string> in_chunks) : chunks_value_(std::move(in_chunks)) {
    type = chunks_value_.empty() ? std::string() : chunks_value_.front();
    data.set(CHUNKS_KEY, chunks_payload(chunks_value_));
}

PacketHandlerEvent PacketHandlerEvent::of(const rt::event& in_event) {
    PacketHandlerEvent record(chunks_of(in_event.data[CHUNKS_KEY]));
    // The constructor is given texts alone, so the targets of the event being handled are carried
    // over by hand.
    record.target = in_event.target;
    record.current_target = in_event.current_target;
    return record;
}

std::string PacketHandlerEvent::toString() const {
    // Frames reach only the listeners of the handler that reads them, so the
    // phase is always "at target".
    return "[PacketHandlerEvent type=\"" + type + "\" bubbles=" + (bubbles ? "true" : "false") +
           " cancelable=false eventPhase=2]";
}

}  // namespace logic::network
