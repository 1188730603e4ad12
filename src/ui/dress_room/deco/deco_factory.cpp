/*
 * Maps a costume set's index to its furnishing class and keeps one furnishing per index, so a set
 * shown again gets the same object with its pieces already built.
 */
#include "ui/dress_room/deco/deco_factory.h"

#include "ui/dress_room/deco/deco_sets.h"

namespace ui::dress_room::deco {

namespace {
// The shared_ptr has to exist before build(), which may call self(). build() is not virtual, so it
// is called on the concrete type T.
template <class T>
std::shared_ptr<deco_abstract> build() {
    auto deco = std::make_shared<T>();
    deco->build();
    return deco;
}
}  // namespace

std::shared_ptr<deco_abstract> deco_factory::make(std::uint32_t in_full_set_index) {
    if (auto made = get_deco(in_full_set_index)) return made;
    std::shared_ptr<deco_abstract> deco;
    switch (in_full_set_index) {
        case 0: deco = build<deco_normal>(); break;
        case 1: deco = build<deco_magician>(); break;
        case 2: deco = build<deco_viking>(); break;
        case 3: deco = build<deco_greenbear>(); break;
        case 4: deco = build<deco_knight>(); break;
        default: return nullptr;
    }
    // Making a furnishing reopens the factory: without this, a clear() after an earlier clear()
    // would return false and leave the new one in the map.
    cleared_ = false;
    decos_[in_full_set_index] = deco;
    return deco;
}

std::shared_ptr<deco_abstract> deco_factory::get_deco(std::uint32_t in_full_set_index) const {
    auto it = decos_.find(in_full_set_index);
    return it == decos_.end() ? nullptr : it->second;
}

bool deco_factory::clear() {
    if (cleared_) return false;
    for (auto& [index, deco] : decos_) {
        deco->clear();
        deco->remove_from_parent();
    }
    decos_.clear();
    cleared_ = true;
    return true;
}

}  // namespace ui::dress_room::deco
