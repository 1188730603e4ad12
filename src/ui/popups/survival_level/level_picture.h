#pragma once
// A survival level's picture in a parent: the file loaded through the file
// loader (its pixels freed after the callbacks), the image made on the
// first arrival and its texture replaced on later ones. A later load or
// clear drops the answer of an earlier one, so a slow picture never lands
// on a card that has since taken another level. A picture that never
// arrives leaves the place empty.
#include <memory>
#include <string>

#include "runtime/core/liveness.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace ui::popups::survival_level {

class level_picture {
public:
    // in_width or in_height 0 keeps the picture's own size.
    level_picture(double in_x, double in_y, double in_width = 0, double in_height = 0)
        : x_(in_x), y_(in_y), width_(in_width), height_(in_height) {}

    // An empty file name loads nothing.
    void load(const std::shared_ptr<rt::container>& in_parent, const std::string& in_file);
    const std::shared_ptr<rt::image>& image() const { return image_; }
    // The file of the last load that arrived; "" before any.
    const std::string& shown_file() const { return shown_file_; }
    void clear();

private:
    void on_arrived(const std::shared_ptr<rt::container>& in_parent, const std::string& in_file,
                    std::shared_ptr<rt::texture> in_texture);

    double x_, y_, width_, height_;
    std::shared_ptr<rt::image> image_;
    std::string shown_file_;
    rt::liveness life_;
};

}  // namespace ui::popups::survival_level
