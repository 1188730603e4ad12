#pragma once
// A script written as a table of its steps (step_row), read by one
// interpreter: the row of the shown step puts its line on screen, sets
// the mask, raises its state and flags, then either waits for what takes
// the lesson on or moves on itself. A step without a row is not known
// (false), unless the script's own code handles it.
#include <cstdint>
#include <span>

#include "runtime/core/liveness.h"
#include "tutorial/logic/type/step_row.h"
#include "tutorial/logic/type/type_abstract.h"

namespace tutorial::logic::type {

class table_script : public type_abstract {
public:
    table_script(std::uint32_t in_type, ui::tutorial& in_tutorial, std::uint32_t in_step_end,
                 std::span<const step_row> in_rows)
        : type_abstract(in_type, in_tutorial, in_step_end), rows_(in_rows) {}

    bool set_step(std::uint32_t in_step, const rt::payload& in_data) override;
    bool waits_for_screen(std::uint32_t in_step) const override;
    bool teaches_match(std::uint32_t in_step) const override;

    // The row of a step; null when the table has none.
    const step_row* row(std::uint32_t in_step) const;

protected:
    // What the table cannot say: a step the table leaves out (false when
    // it is unknown), and the script's own work on a row's step, done
    // after the row's line and mask and before what it raises.
    virtual bool set_step_by_code(std::uint32_t, const rt::payload&) { return false; }
    virtual void on_row(const step_row&, const rt::payload&) {}

private:
    void apply_shows(const shows& in_shows);
    void apply_mask(const mask& in_mask);
    void apply_raises(const raises& in_raises, const rt::payload& in_data);
    void apply_advance(const advance& in_advance);

    std::span<const step_row> rows_;
    // What a step raises may end the lesson, and ending it destroys this
    // script in the middle of set_step: the step asks this first.
    rt::liveness life_;
};

}  // namespace tutorial::logic::type
