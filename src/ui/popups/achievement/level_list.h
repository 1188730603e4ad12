#pragma once
// A normal row's stars: one per level of the achievement (at most six),
// 46 units apart, each an empty star with a filled one over it that shows
// for every level whose reward was taken. Rebuilt on each refresh.
#include <cstddef>
#include <memory>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"

namespace ui::popups::achievement {

class level_item : public rt::container {
public:
    explicit level_item(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    void set_visible_star(bool in_visible);
    bool is_star_visible() const { return star_ && star_->visible(); }

private:
    std::shared_ptr<rt::image> star_bg_;
    std::shared_ptr<rt::image> star_;
};

class level_list : public rt::container {
public:
    static constexpr double SPACING = 46;
    static constexpr std::size_t MAX_LEVELS = 6;

    void refresh(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::size_t in_filled, std::size_t in_levels);
    const std::vector<std::shared_ptr<level_item>>& items() const { return items_; }

private:
    std::vector<std::shared_ptr<level_item>> items_;
};

}  // namespace ui::popups::achievement
