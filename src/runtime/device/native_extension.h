#pragma once
// What the phone's native extensions share: they answer through "status"
// events carrying {code, level}, always in a later loop turn, never inside
// the call that asked (the game relies on this). An answer still on its way
// when the extension is destroyed is dropped.
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/liveness.h"
#include "runtime/events/event_dispatcher.h"

namespace rt {

class native_extension : public event_dispatcher {
public:
    static constexpr const char* STATUS_EVENT = "status";

    native_extension() = default;
    ~native_extension() override = default;

protected:
    // Dispatches "status" {code, level} in a later turn.
    void raise_status_later(std::string in_code, std::string in_level);
    // Dispatches "status" {code, level} now; for work already in a later turn.
    void dispatch_status(const std::string& in_code, const std::string& in_level);
    // Runs in_fn in a later turn while this extension is alive.
    void run_later(std::function<void()> in_fn);

private:
    liveness alive_;
};

}  // namespace rt
