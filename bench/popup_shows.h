#pragma once
// The heavy popups of the meta-game as the benchmarks open them over the
// whole program: the popup of a kind on its layer, and its close through
// the popup manager as its own close does, waited for until it has left
// its layer (a popup its screen keeps built once hidden is removed as the
// screen removes it), so the next show builds it anew.
// Header-only: the benchmarks that use it link the game and the test app.
#include <memory>

#include "common_lib/layer/gpu/layer_manager.h"
#include "support/app/whole_program.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_kinds.h"
#include "ui/popup/gpu/popup_manager.h"

namespace kolu_bench {

// The popup of that kind on its layer, or none.
inline std::shared_ptr<ui::popup::gpu::popup> popup_on_layer(unsigned in_kind) {
    auto holder = common_lib::layer::gpu::layer_manager::getInstance()->get_layer(
        ui::popup::gpu::popup_kinds::layer_of(in_kind));
    for (int i = 0; holder && i < holder->num_children(); ++i) {
        auto shown = std::dynamic_pointer_cast<ui::popup::gpu::popup>(holder->child_at(i));
        if (shown && shown->kind() == in_kind) return shown;
    }
    return nullptr;
}

// Built and shown (its show animation may still run).
inline bool popup_built(unsigned in_kind) {
    auto shown = popup_on_layer(in_kind);
    return shown && shown->is_built() && shown->visible();
}

// Hides the popup and runs until it has left its layer; false when it stays.
inline bool close_popup(kolu_test::whole_program& io_program, unsigned in_kind) {
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    popups.hide(in_kind);
    return io_program.run_until(
        [&] {
            auto held = popup_on_layer(in_kind);
            if (held && !held->visible()) popups.remove_item(in_kind);
            return nullptr == popup_on_layer(in_kind);
        },
        240);
}

}  // namespace kolu_bench
