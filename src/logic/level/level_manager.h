#pragma once
// Opens the costume set's level-up popup when the popup queue reaches a
// level-up entry. The popup layer tells it how to open a popup; until then
// nothing opens.
#include <functional>

namespace logic::level {

class level_manager {
    struct guard {};

public:
    // The popup kind of the costume set's level-up popup.
    static constexpr unsigned POPUP_LEVELUP_CHARACTER = 6;

    // Opens the popup of a kind without argument.
    using popup_show_fn = std::function<void(unsigned in_kind)>;

    explicit level_manager(guard) {}
    level_manager(const level_manager&) = delete;
    level_manager& operator=(const level_manager&) = delete;

    static level_manager& getInstance();

    bool show_levelup_popup();

    void set_popup_show(popup_show_fn in_show) { popup_show_ = std::move(in_show); }

private:
    popup_show_fn popup_show_;
};

}  // namespace logic::level
