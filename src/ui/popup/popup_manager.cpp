/*
 * Keeps at most one classic popup per kind in a map and passes show, hide and removal on to it.
 * show() adds to the map on the first request for a kind, hide() leaves the entry there for the
 * next show, and remove_item() takes it out. The queries read the same map, so a kind that was
 * never shown counts as hidden.
 */
#include "ui/popup/popup_manager.h"

#include <memory>

#include "common_lib/layer/layer_manager.h"
#include "common_lib/owner/owners.h"
#include "ui/popup/popup.h"
#include "ui/popup/popup_factory.h"

namespace ui::popup {

using common_lib::layer::layer_enum;
using common_lib::layer::layer_manager;

popup_manager& popup_manager::getInstance() {
    return common_lib::owner::application().get<popup_manager>(
        [] { return std::unique_ptr<popup_manager>(new popup_manager(guard{})); });
}

bool popup_manager::show(unsigned in_kind, const rt::payload& in_arg) {
    std::shared_ptr<popup> instance;
    if (auto found = popup_dic_.find(in_kind); found != popup_dic_.end()) {
        instance = found->second;
    } else {
        instance = popup_factory::getInstance().make_popup(in_kind);
        // Returning before the map is written keeps null out of it; the other methods dereference
        // stored instances without a check.
        if (!instance) return false;
        popup_dic_[in_kind] = instance;
    }
    // The layer comes first: a popup builds its content when it joins the stage, and show() fails
    // without content.
    layer_manager::getInstance()->add_obj(layer_enum::LAYER_POPUP, instance);
    return instance->show(in_arg);
}

bool popup_manager::hide(unsigned in_kind) {
    auto found = popup_dic_.find(in_kind);
    return found != popup_dic_.end() && found->second->hide();
}

bool popup_manager::is_show(unsigned in_kind) const {
    auto found = popup_dic_.find(in_kind);
    return found != popup_dic_.end() && found->second->visible();
}

bool popup_manager::remove_item(unsigned in_kind) {
    auto found = popup_dic_.find(in_kind);
    if (found == popup_dic_.end()) return false;
    // This copy keeps the popup alive once the map's reference is erased, as both calls below
    // still use it.
    const std::shared_ptr<popup> instance = found->second;
    popup_dic_.erase(found);
    layer_manager::getInstance()->remove_obj(layer_enum::LAYER_POPUP, instance.get());
    instance->clear();
    return true;
}

std::size_t popup_manager::showing_popup_count() const {
    std::size_t count = 0;
    for (const auto& [kind, instance] : popup_dic_) {
        // Hidden instances stay in the map, so its size would count too many.
        if (instance->visible() && instance->is_add_showing_count()) ++count;
    }
    return count;
}

}  // namespace ui::popup
