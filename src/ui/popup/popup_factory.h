#pragma once
// Makes the classic display list's popups by kind. No popup of the game
// lives on the classic list, so it makes none.
#include <memory>

namespace ui::popup {

class popup;

class popup_factory {
    struct guard {};

public:
    explicit popup_factory(guard) {}
    popup_factory(const popup_factory&) = delete;
    popup_factory& operator=(const popup_factory&) = delete;

    static popup_factory& getInstance();

    // Null for every kind: no classic popup exists.
    std::shared_ptr<popup> make_popup(unsigned in_kind) const;
};

}  // namespace ui::popup
