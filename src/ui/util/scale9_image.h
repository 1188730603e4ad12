#pragma once
// A nine-slice picture: one texture cut into nine cells by a grid, so that
// panels and frames can take any size while their corners keep theirs. The
// cut honours trimmed atlas textures, so the cells line up as in the
// untrimmed picture. Width and height move and stretch the cells instead of
// scaling the whole; a size smaller than the two fixed edges leaves the
// stretched cells at size 0 rather than negative.
#include <array>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"

namespace ui::util {

class scale9_image : public rt::container {
public:
    static constexpr unsigned TYPE_TOP_LEFT = 0;
    static constexpr unsigned TYPE_TOP_CENTER = 1;
    static constexpr unsigned TYPE_TOP_RIGHT = 2;
    static constexpr unsigned TYPE_MID_LEFT = 3;
    static constexpr unsigned TYPE_MID_CENTER = 4;
    static constexpr unsigned TYPE_MID_RIGHT = 5;
    static constexpr unsigned TYPE_BTM_LEFT = 6;
    static constexpr unsigned TYPE_BTM_CENTER = 7;
    static constexpr unsigned TYPE_BTM_RIGHT = 8;
    static constexpr unsigned CELL_COUNT = 9;

    // The grid is in pixels of the untrimmed texture: x and y are the left
    // and top edges, width and height the centre cell. The source texture
    // is not owned.
    scale9_image(const std::shared_ptr<rt::texture>& in_texture, const rt::rect& in_grid);

    void set_width(double in_value) override;
    void set_height(double in_value) override;
    void set_smoothing(const std::string& in_smoothing);

    // Releases every cell (and its texture view with in_release_textures);
    // false when already cleared.
    bool clear(bool in_release_textures = true);

    // The cell of a type, null when it was not made or after clear.
    const std::shared_ptr<rt::image>& cell(unsigned in_type) const { return cells_[in_type]; }
    bool cleared() const { return cleared_; }

private:
    void make_cell(unsigned in_type, const std::shared_ptr<rt::texture>& in_texture, const rt::rect& in_region,
                   const std::optional<rt::rect>& in_frame, const rt::point& in_place);
    double cell_width(unsigned in_type) const;
    double cell_height(unsigned in_type) const;

    std::array<std::shared_ptr<rt::image>, CELL_COUNT> cells_;
    bool cleared_ = false;
};

}  // namespace ui::util
