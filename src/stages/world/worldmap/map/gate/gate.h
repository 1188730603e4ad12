#pragma once
// The gate at a world map's lower entry, where the way from the previous
// world comes in: open once its world is unlocked, closed otherwise. A
// closed gate can carry the world's book icon; while the book shows, every
// touch on any part of the gate drives the book, whose tap opens the
// world's book cover. The kinds (door, rabbit, tombstone) draw the gate.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"

namespace stages::world::worldmap::map::gate {

class book_icon;

class gate : public rt::container {
public:
    static constexpr unsigned STATE_CLOSE_HIDE_BOOK = 0;
    static constexpr unsigned STATE_CLOSE_SHOW_BOOK = 1;
    static constexpr unsigned STATE_OPEN = 2;

    explicit gate(std::int32_t in_world_index);
    ~gate() override;

    // Makes the kind's parts once the gate stands in its layer.
    virtual void init() {}

    virtual bool open();
    virtual bool close(bool in_show_book);
    virtual void show();
    virtual void hide();
    virtual bool clear();

    bool show_book();
    bool hide_book();

    std::int32_t world_index() const { return world_index_; }
    unsigned state() const { return state_; }
    book_icon* book() const { return book_.get(); }
    bool is_book_shown() const;

protected:
    // Makes the book for the gate's world at (x, y), hidden, as a child.
    void init_book(double in_x, double in_y);

private:
    void on_touch(rt::event& in_event);

    std::int32_t world_index_;
    unsigned state_ = STATE_CLOSE_HIDE_BOOK;
    std::shared_ptr<book_icon> book_;
    rt::subscription touch_;
};

}  // namespace stages::world::worldmap::map::gate
