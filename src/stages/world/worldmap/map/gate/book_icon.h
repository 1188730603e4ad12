#pragma once
// The book on a closed gate, an icon of the world screen's kind: when it
// has opened it opens the world's book cover. Until it has settled again,
// and while hidden, it takes no touch, so a touch that reaches it twice
// (on the book and through its gate) counts once. Its size is fixed,
// whatever its clip's, so it can be placed before the clip has loaded.
#include <cstdint>

#include "stages/world/hud/icon_abstract.h"

namespace stages::world::worldmap::map::gate {

class book_icon : public hud::icon_abstract {
public:
    static constexpr const char* FILE = "skeleton_anim/worldmap/obj/book_icon";
    static constexpr const char* ARMATURE = "book_icon";
    static constexpr double WIDTH = 102;
    static constexpr double HEIGHT = 115;

    explicit book_icon(std::int32_t in_world_index);
    ~book_icon() override;

    bool clear() override;

    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }
    std::int32_t world_index() const { return world_index_; }

protected:
    void init() override;
    // Opens the book cover of the icon's world; false for no world.
    bool do_action() override;

private:
    std::int32_t world_index_;
};

}  // namespace stages::world::worldmap::map::gate
