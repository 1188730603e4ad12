#pragma once
// The base of every tutorial script: its type, its step count and the
// record it was started with. A script says what each numbered step shows
// and does; steps 0 .. step_end - 1 exist, and the manager ends the
// tutorial when a step past them is asked for.
#include <cstdint>

#include "runtime/events/payload.h"

namespace tutorial::logic::type {

class type_abstract {
public:
    type_abstract(std::uint32_t in_type, std::uint32_t in_step_end) : type_(in_type), step_end_(in_step_end) {}
    virtual ~type_abstract() = default;
    type_abstract(const type_abstract&) = delete;
    type_abstract& operator=(const type_abstract&) = delete;

    // Shows one step with what its caller passed (a board guide, a row, a
    // control's rectangle, or nothing). False for a step the script does
    // not know: nothing is shown and nothing advances.
    virtual bool set_step(std::uint32_t in_step, const rt::payload& in_data) = 0;
    bool is_playing(std::uint32_t in_step) const { return in_step < step_end_; }
    void set_info(rt::payload in_info) { info_ = std::move(in_info); }
    // Drops the start record; the script shows nothing more.
    virtual bool clear() {
        info_ = {};
        return true;
    }

    std::uint32_t type() const { return type_; }
    std::uint32_t step_end() const { return step_end_; }
    const rt::payload& info() const { return info_; }

private:
    std::uint32_t type_;
    std::uint32_t step_end_;
    rt::payload info_;
};

}  // namespace tutorial::logic::type
