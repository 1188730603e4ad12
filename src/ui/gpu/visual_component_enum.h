#pragma once
// The results of a move of a visual component.
namespace ui::gpu {

struct visual_component_enum {
    // An end of the rows was reached after at least one recycling step; the
    // content was clamped to the bound.
    static constexpr unsigned MOVE_RESULT_FAIL = 0;
    static constexpr unsigned MOVE_RESULT_OK = 1;
    // The content already stood at that end and was clamped to the bound.
    static constexpr unsigned MOVE_RESULT_FAIL_ALREADY_END = 2;
};

}  // namespace ui::gpu
