#pragma once
// The picture of a booster item that the item popups show: the overview
// picture of the item's help tip, 284 units square, loaded when asked for
// and not kept in the loader's cache. Only the latest item's picture is
// put in place; one that arrives after its holder is gone is dropped.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/core/liveness.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace ui::popups::item_suggest {

class item_picture {
public:
    static constexpr double SIZE = 284;

    // The picture file of the item's help tip; "" for an item without one.
    static std::string path_of(std::uint32_t in_item_index);

    ~item_picture();

    // Asks for the item's picture, to be placed at (x, y) in the parent;
    // an item without a picture, or a load that fails, leaves the place as
    // it is. False when there is nothing to load.
    bool load(std::uint32_t in_item_index, const std::shared_ptr<rt::container>& in_parent, double in_x, double in_y);
    // The same for any picture file, shown in_size units square.
    bool load_file(const std::string& in_path, const std::shared_ptr<rt::container>& in_parent, double in_x,
                   double in_y, double in_size);
    // Drops the picture and any load on its way.
    void clear();

    const std::shared_ptr<rt::image>& image() const { return img_; }

private:
    std::shared_ptr<rt::image> img_;
    rt::liveness life_;
};

}  // namespace ui::popups::item_suggest
