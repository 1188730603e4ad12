#pragma once
// The gold line of the fail form: the gold picture and "+ " with the run's
// gold. Under the caught message the number follows the picture; under the
// check list it stands centred in a wider field.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/text/text_field.h"

namespace logic::game {
class game_end_data;
}  // namespace logic::game

namespace stages::game::result::fail {

class gold_fail : public rt::container {
public:
    static constexpr double ICON_SIZE = 37;
    static constexpr double NARROW_WIDTH = 200;
    static constexpr double WIDE_WIDTH = 300;

    explicit gold_fail(const std::shared_ptr<rt::texture>& in_gold_texture);

    // False without data.
    bool set_info(const logic::game::game_end_data* in_game_end_data);
    // Empty text; true.
    bool reset();
    bool set_type_dead_by_enemy();
    bool set_type_normal();
    bool clear();

    const std::shared_ptr<rt::text_field>& txt() const { return txt_; }

private:
    std::shared_ptr<rt::image> img_gold_;
    std::shared_ptr<rt::text_field> txt_;
};

}  // namespace stages::game::result::fail
