#pragma once
// The progress toast's record of one tile target: its tile, how many the
// stage asks for, the last progress step shown (0 none, 1 a third, 2 two
// thirds) and its icon.
#include <cstdint>
#include <memory>

#include "runtime/display/texture.h"

namespace stages::game::game_ui {

class remain_ui_data {
public:
    remain_ui_data(std::uint32_t in_index, std::int32_t in_target_count, std::shared_ptr<rt::texture> in_tex_icon)
        : index_(in_index), target_count_(in_target_count), tex_icon_(std::move(in_tex_icon)) {}

    // False when the step is the one already held.
    bool set_step(std::uint32_t in_step) {
        if (in_step == step_) return false;
        step_ = in_step;
        return true;
    }
    std::uint32_t index() const { return index_; }
    std::int32_t target_count() const { return target_count_; }
    std::uint32_t step() const { return step_; }
    const std::shared_ptr<rt::texture>& tex_icon() const { return tex_icon_; }
    void clear() { tex_icon_.reset(); }

private:
    std::uint32_t index_;
    std::int32_t target_count_;
    std::uint32_t step_ = 0;
    std::shared_ptr<rt::texture> tex_icon_;
};

}  // namespace stages::game::game_ui
