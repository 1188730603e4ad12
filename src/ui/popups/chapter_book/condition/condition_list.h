#pragma once
// The right page's list of entry conditions under its title plate: the
// stars of the previous world and the gold, each met or not.
#include <memory>
#include <vector>

#include "logic/world/data/world_data.h"
#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/popups/chapter_book/condition/condition_factory.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::chapter_book::condition {

class condition_list : public rt::container {
public:
    static constexpr double WIDTH = 300;
    static constexpr double FIRST_ROW_Y = 60;
    static constexpr double ROW_GAP = 205;
    static constexpr double STAR_ROW_MET_Y = 150;

    condition_list();
    ~condition_list() override;

    void init(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    // True when every condition is met.
    bool set_info(const logic::world::data::world_data& in_world);
    bool clear();

    item::condition_abstract* row(unsigned in_type) const;
    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }

private:
    condition_factory factory_;
    std::shared_ptr<ui::util::scale9_image> img_title_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::vector<std::shared_ptr<item::condition_abstract>> condition_vec_;
};

}  // namespace ui::popups::chapter_book::condition
