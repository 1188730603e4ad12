#pragma once
// One row of the chapter book's entry conditions: an icon, what is held
// against what is needed, and a tick box. A row is met when the held value
// reaches the needed one; its text is then drawn in the met colour.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"

namespace ui::popups::chapter_book::condition {
class check_box;
}

namespace ui::popups::chapter_book::condition::item {

class condition_abstract : public rt::container {
public:
    static constexpr std::uint32_t COLOR_SUCCESS = 0x068688;
    static constexpr std::uint32_t COLOR_FAIL = 0xAB232F;
    static constexpr double ROW_HEIGHT = 64;

    explicit condition_abstract(unsigned in_type);
    ~condition_abstract() override;

    // Builds the text, the icon and the tick box.
    virtual void init(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    // Fills the row for the locked world's level; true when met.
    virtual bool set_info(std::int32_t in_world_level, double in_current, double in_need);
    void set_desc(const std::string& in_text);
    // Ticks or crosses the box and colours the text; true when met.
    bool check_success(double in_current, double in_need);
    virtual bool clear();

    unsigned type() const { return type_; }
    const std::shared_ptr<rt::text_field>& desc() const { return txt_desc_; }
    check_box* box() const { return check_box_.get(); }

protected:
    // Nothing in the base.
    virtual void init_icon(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    std::shared_ptr<rt::image> make_icon(const std::shared_ptr<rt::texture_atlas>& in_atlas, const char* in_name);

private:
    const unsigned type_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<check_box> check_box_;
};

}  // namespace ui::popups::chapter_book::condition::item
