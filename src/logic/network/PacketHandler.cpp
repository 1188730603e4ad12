/*
 * Cuts the socket's byte stream into frames and raises an event for each well-formed one. Handle()
 * first reads an 8-byte head and keeps the length in pending_length_, then takes the whole body at
 * once, so read_body() and the listeners deal with complete frames only.
 */
#include "logic/network/PacketHandler.h"

#include "conf.h"
#include "logic/log/log.h"
#include "logic/network/DebugPacketHandlerEvent.h"
#include "logic/network/PacketHandlerEvent.h"
#include "runtime/core/loop.h"

namespace logic::network {

namespace {
constexpr const char* TAG = "PacketHandler";

void trace(const std::string& in_text) { logic::log::log::getInstance().print_trace(TAG, in_text); }

std::string joined(const std::vector<std::string>& in_chunks) {
    std::string text;
    for (const std::string& chunk : in_chunks) {
        if (!text.empty()) text += ", ";
        text += chunk;
    }
    return text;
}
}  // namespace

void PacketHandler::Handle(frame_input& in_input, const std::function<bool()>& in_keep_reading) {
    while (in_keep_reading()) {
        if (pending_length_ == 0) {
            if (in_input.available() < FRAME_HEAD_SIZE) return;
            // The dereference rests on the check above: 8 bytes are available, enough for this
            // word and the skipped one.
            const std::uint32_t length = *in_input.read_u32();
            in_input.skip(4);
            if (length == 0) continue;
            if (length <= FRAME_HEAD_SIZE) {
                trace("frame length " + std::to_string(length) + " is shorter than its head: skipped");
                continue;
            }
            pending_length_ = length;
        }
        // The length counts the head, so a frame of length 30 has a 22-byte body.
        auto body = in_input.take(pending_length_ - FRAME_HEAD_SIZE);
        if (!body) return;
        // Cleared before parsing and dispatch, so that after a malformed body or a listener's call
        // the next bytes are read as a head.
        pending_length_ = 0;
        auto chunks = read_body(*body);
        if (!chunks) {
            trace("malformed frame dropped");
            continue;
        }
        dispatch_frame(*chunks);
    }
}

std::optional<std::vector<std::string>> PacketHandler::read_body(frame_input& in_body) {
    const auto count = in_body.read_u32();
    if (!count || *count == 0 || !in_body.skip(4)) return std::nullopt;
    std::vector<std::string> chunks;
    // A huge count costs nothing up front: no space is reserved for it, and the loop ends at the
    // first item the body cannot supply.
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto length = in_body.read_u32();
        if (!length || !in_body.skip(4)) return std::nullopt;
        auto text = in_body.read_text(*length);
        if (!text) return std::nullopt;
        chunks.push_back(std::move(*text));
    }
    return chunks;
}

void PacketHandler::dispatch_frame(const std::vector<std::string>& in_chunks) {
    if (conf::is_debug()) {
        DebugPacketHandlerEvent debug(in_chunks, rt::loop::current().time().wall_ms());
        dispatch(debug);
        trace("[R] " + joined(in_chunks));
    }
    dispatchArtificialPacket(in_chunks);
}

void PacketHandler::dispatchArtificialPacket(const std::vector<std::string>& in_chunks) {
    if (in_chunks.empty()) return;
    PacketHandlerEvent frame(in_chunks);
    dispatch(frame);
}

}  // namespace logic::network
