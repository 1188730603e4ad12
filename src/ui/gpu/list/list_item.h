#pragma once
// The base of every row of a recycling list. Each row of data has its own
// row object, which builds its own layer; the list attaches that layer to
// one of its few item sprites while the row is in view and detaches it when
// the item sprite is reused for another row.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/events/payload.h"
#include "ui/gpu/visual_component.h"

namespace ui::gpu::list {

class list_item : public visual_component {
public:
    explicit list_item(std::shared_ptr<rt::texture_atlas> in_atlas = nullptr) : atlas_(std::move(in_atlas)) {}

    // Builds the layer when it does not exist yet, empties the item sprite
    // and shows the layer in it; the row leaves any item sprite it was in.
    bool add_parent(const std::shared_ptr<rt::container>& in_item_sprite);
    // Hides and detaches the layer; the row then belongs to no item sprite.
    bool remove_parent();
    // The row keeps its data and draws it.
    virtual bool set_info(const rt::payload& in_info);
    // Draws the present row again.
    virtual bool refresh();
    // Drops what belongs to the present row; the list calls it on reset.
    virtual bool reset();
    // Detaches and disposes the layer and forgets the atlas.
    virtual bool clear();

    // Rows do not move by themselves.
    unsigned move(int in_dx, int in_dy) override;
    // The item sprite the row is attached to, or null.
    std::shared_ptr<rt::container> sprite() const override { return sprite_; }
    std::shared_ptr<rt::container> mask() const override { return nullptr; }

    // Every row class gives its fixed size; the base throws.
    virtual double width() const;
    virtual double height() const;

protected:
    // Builds layer_; must do nothing when it already exists.
    virtual void init() {}

    std::shared_ptr<rt::texture_atlas> atlas_;
    std::shared_ptr<rt::container> sprite_;
    std::shared_ptr<rt::container> layer_;
};

}  // namespace ui::gpu::list
