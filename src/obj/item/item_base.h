#pragma once
// A booster item as a run shows it: the item's picture, which checks
// whether the item may be used, has the item logic use it and then hides.
// The game screen hears of each use through "use_item" and applies it.
// Built on its first addition to the display tree.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"

namespace obj::item {

class item_base : public rt::container {
public:
    explicit item_base(std::uint32_t in_index);
    ~item_base() override;

    // Builds the widget: the picture.
    virtual void init();
    // The item table's picture at (0, 0); none when it has none.
    virtual void init_img();
    // The picture visible and the widget usable again.
    virtual void reset();
    // Releases the picture.
    virtual void clear();
    virtual void show();
    virtual void hide();
    // Nothing in the base; false.
    virtual bool start_ani();
    // Nothing in the base; false.
    virtual bool stop_ani();
    // Whether this widget's item may be used: not in a costume trial, not
    // used already by this widget, and free or selected (the owned count
    // is the item logic's to check). Changes nothing.
    virtual bool use_item();

    std::uint32_t type() const { return type_; }
    bool did_used() const { return did_used_; }
    const std::shared_ptr<rt::image>& img() const { return img_; }

protected:
    std::shared_ptr<rt::image> img_;
    bool did_used_ = false;

private:
    std::uint32_t type_;
    rt::subscription added_listener_;
};

}  // namespace obj::item
