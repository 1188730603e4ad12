#pragma once
// Makes a new popup of a kind. Each popup class joins the factory's list
// when it is built (popup_factory.cpp); a kind with no class yet, like a
// number that names no kind, makes nothing.
#include <functional>
#include <map>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace ui::popup::gpu {

class popup_factory {
    struct guard {};

public:
    using maker_fn = std::function<std::shared_ptr<popup>()>;

    explicit popup_factory(guard);
    popup_factory(const popup_factory&) = delete;
    popup_factory& operator=(const popup_factory&) = delete;

    static popup_factory& getInstance();

    // A new, unattached instance of the kind's class; null when there is none.
    std::shared_ptr<popup> make_popup(unsigned in_kind) const;
    // Gives a named kind its class; false for a number that names no kind.
    bool add_kind(unsigned in_kind, maker_fn in_maker);
    // The same for a class that is made with no arguments.
    template <class popup_t>
    bool add_kind(unsigned in_kind) {
        return add_kind(in_kind, [] { return std::make_shared<popup_t>(); });
    }

private:
    std::map<unsigned, maker_fn> makers_;
};

}  // namespace ui::popup::gpu
