#include "ui/popups/chapter_book/chapter_popups.h"

#include "ui/popups/book_cover/book_cover.h"
#include "ui/popups/chapter_book/chapter_book.h"

namespace ui::popups::chapter_book {

void chapter_popups::install() {
    book_cover::book_cover::install();
    chapter_book::install();
}

}  // namespace ui::popups::chapter_book
