#pragma once
// Makes the row of an entry condition kind; nothing for another number.
#include <memory>

#include "runtime/display/texture_atlas.h"
#include "ui/popups/chapter_book/condition/item/condition_abstract.h"

namespace ui::popups::chapter_book::condition {

class condition_factory {
public:
    std::shared_ptr<item::condition_abstract> make(unsigned in_type, const std::shared_ptr<rt::texture_atlas>& in_atlas) const;
};

}  // namespace ui::popups::chapter_book::condition
