/*
 * Turns a kind number into a row that is already built and ready to be placed in a list.
 */
#include "ui/popups/chapter_book/condition/condition_factory.h"

#include "ui/popups/chapter_book/condition/condition_enum.h"
#include "ui/popups/chapter_book/condition/item/condition_gold.h"
#include "ui/popups/chapter_book/condition/item/condition_star.h"

namespace ui::popups::chapter_book::condition {

std::shared_ptr<item::condition_abstract> condition_factory::make(
    unsigned in_type, const std::shared_ptr<rt::texture_atlas>& in_atlas) const {
    std::shared_ptr<item::condition_abstract> made;
    switch (in_type) {
        case condition_enum::TYPE_STAR: made = std::make_shared<item::condition_star>(); break;
        case condition_enum::TYPE_GOLD: made = std::make_shared<item::condition_gold>(); break;
        default: return nullptr;
    }
    // Called after construction because init reaches the row's own init_icon through a virtual
    // call, which from the base constructor would stop at the empty base version.
    made->init(in_atlas);
    return made;
}

}  // namespace ui::popups::chapter_book::condition
