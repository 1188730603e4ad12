#pragma once
// The debug copy of every frame received from the game server, raised in
// debug builds before the frame itself: the frame's texts and the wall
// time (ms since 1970) at which it was read.
#include <string>
#include <vector>

#include "runtime/events/event_dispatcher.h"

namespace logic::network {

class DebugPacketHandlerEvent : public rt::event {
public:
    static constexpr const char* DEBUG_PACKET = "DEBUG_PACKET";
    static constexpr const char* TIME_KEY = "time";

    DebugPacketHandlerEvent(std::vector<std::string> in_chunks, double in_time);

    static DebugPacketHandlerEvent of(const rt::event& in_event);

    const std::vector<std::string>& chunks_() const { return chunks_value_; }
    double time_() const { return time_value_; }

    DebugPacketHandlerEvent clone() const { return DebugPacketHandlerEvent(chunks_value_, time_value_); }
    // [DebugPacketHandlerEvent type="DEBUG_PACKET" bubbles=false cancelable=false eventPhase=2]
    std::string toString() const;

private:
    std::vector<std::string> chunks_value_;
    double time_value_ = 0;
};

}  // namespace logic::network
