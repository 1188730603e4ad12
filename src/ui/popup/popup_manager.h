#pragma once
// The registry of the classic display list's popups, one instance per kind,
// made on first show and put on the classic popup layer. The GPU root asks
// it how many popups show before it takes touches again; with no classic
// popup in the game that count stays 0.
#include <cstddef>
#include <map>
#include <memory>

#include "runtime/events/payload.h"

namespace ui::popup {

class popup;

class popup_manager {
    struct guard {};

public:
    explicit popup_manager(guard) {}
    popup_manager(const popup_manager&) = delete;
    popup_manager& operator=(const popup_manager&) = delete;

    static popup_manager& getInstance();

    // False when the factory has no popup of the kind.
    bool show(unsigned in_kind, const rt::payload& in_arg = {});
    // False when the kind has no instance.
    bool hide(unsigned in_kind);
    bool is_show(unsigned in_kind) const;
    // Takes the instance off its layer, clears and forgets it.
    bool remove_item(unsigned in_kind);

    // Instances that are visible and count as shown.
    std::size_t showing_popup_count() const;

private:
    std::map<unsigned, std::shared_ptr<popup>> popup_dic_;
};

}  // namespace ui::popup
