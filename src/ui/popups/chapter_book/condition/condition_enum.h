#pragma once
// The kinds of entry condition of a locked world, in the order the
// chapter book lists them.
namespace ui::popups::chapter_book::condition {

struct condition_enum {
    static constexpr unsigned TYPE_START = 0;
    static constexpr unsigned TYPE_STAR = 0;
    static constexpr unsigned TYPE_GOLD = 1;
    // One past the last kind.
    static constexpr unsigned TYPE_END = 2;
};

}  // namespace ui::popups::chapter_book::condition
