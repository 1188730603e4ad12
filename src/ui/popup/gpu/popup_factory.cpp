/*
 * Keeps a map from kind number to a function that makes the popup, filled by the constructor and
 * read by make_popup. The application owner holds the single instance and builds it on first use.
 */
#include "ui/popup/gpu/popup_factory.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_kinds.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popups/web_container/web_container.h"

namespace ui::popup::gpu {

// The popup classes add their kinds here as they are built.
popup_factory::popup_factory(guard) {
    add_kind<popups::web_container::web_container>(popup_enums::POPUP_WEB_CONTAINER);
    add_kind<popups::common::common_popup>(popup_enums::POPUP_COMMON);
    add_kind<popups::common_confirm::common_confirm>(popup_enums::POPUP_COMMON_CONFIRM);
}

popup_factory& popup_factory::getInstance() {
    return common_lib::owner::application().get<popup_factory>(
        [] { return std::unique_ptr<popup_factory>(new popup_factory(guard{})); });
}

std::shared_ptr<popup> popup_factory::make_popup(unsigned in_kind) const {
    auto it = makers_.find(in_kind);
    return it == makers_.end() ? nullptr : it->second();
}

bool popup_factory::add_kind(unsigned in_kind, maker_fn in_maker) {
    // A kind must have its row in the popup_kinds table before it can have a class, and an empty
    // function is refused because make_popup calls what it finds without a test.
    if (!popup_kinds::find(in_kind) || !in_maker) return false;
    // Adding a kind again replaces its earlier maker.
    makers_[in_kind] = std::move(in_maker);
    return true;
}

}  // namespace ui::popup::gpu
