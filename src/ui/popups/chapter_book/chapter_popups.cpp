/*
 * Registers the chapter popups by calling each class's own install, so the kind number stays with
 * its class and this list holds only the calls.
 */
#include "ui/popups/chapter_book/chapter_popups.h"

#include "ui/popups/book_cover/book_cover.h"
#include "ui/popups/chapter_book/chapter_book.h"
#include "ui/popups/chapter_clear/chapter_clear.h"
#include "ui/popups/chapter_end/chapter_end.h"

namespace ui::popups::chapter_book {

void chapter_popups::install() {
    book_cover::book_cover::install();
    chapter_book::install();
    chapter_clear::chapter_clear::install();
    chapter_end::chapter_end::install();
}

}  // namespace ui::popups::chapter_book
