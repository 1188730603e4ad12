#pragma once
// The popups of a world's chapter: the book cover and the chapter book
// that unlock it, the chapter-clear and the chapter-end popups.
namespace ui::popups::chapter_book {

struct chapter_popups {
    // Gives the four kinds their classes in the popup factory.
    static void install();
};

}  // namespace ui::popups::chapter_book
