/*
 * Loads sample pictures by two routes and lays them out in columns for comparison: loose files at
 * the left, then the same names out of two atlases. show starts both routes together. Within a
 * route each answer requests the next item, so that order is fixed, while the order between the
 * routes depends on which answers come first.
 */
#include "stages/test/stage_test.h"

#include <array>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/file_loader/texture_atlas_loader.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/enums.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/display/texture_atlas.h"

namespace stages::test {

namespace {

// One picture to show: its name, which serves as file name or atlas entry, and its position on the
// screen.
struct placed {
    const char* name;
    double x;
    double y;
};

const std::array<placed, 3> LOOSE{{{"thunder", 10, 100}, {"bubble_new", 10, 400}, {"btn_start", 10, 700}}};
// The atlas columns; the first atlas puts its button lower than the second.
const std::array<std::array<placed, 3>, 2> FROM_ATLAS{{
    {{{"thunder", 300, 100}, {"bubble_new", 300, 400}, {"btn_start", 300, 900}}},
    {{{"thunder", 500, 100}, {"bubble_new", 500, 400}, {"btn_start", 500, 700}}},
}};

std::string test_folder() { return conf::baseurl() + logic::enums::IMG_BASE_PATH + "test/"; }

}  // namespace

void stage_test::install() {
    using common_lib::stage::stage_enum;
    common_lib::stage::stage_manager::getInstance()->add_screen(stage_enum::ID_TEST,
                                                                [] { return std::make_shared<stage_test>(); });
}

void stage_test::show() {
    // Every show loads again; the pictures of an earlier show stay.
    set_visible(true);
    load_picture(0);
    load_atlas("test", 0);
}

void stage_test::load_picture(std::size_t in_index) {
    // Ends the chain: the third picture's callback asks for index 3, which is past the list.
    if (in_index >= LOOSE.size()) return;
    // Held weakly, so a screen that goes away in the meantime ends the chain at the next answer.
    std::weak_ptr<stage_test> me = self<stage_test>();
    common_lib::file_loader::file_loader::getInstance().load_img(
        test_folder() + LOOSE[in_index].name + ".png", [me, in_index](const std::string&, const rt::bitmap& in_bitmap) {
            auto self = me.lock();
            if (!self) return;
            auto img = std::make_shared<rt::image>(rt::texture::from_bitmap(in_bitmap));
            img->set_position(LOOSE[in_index].x, LOOSE[in_index].y);
            self->add_child(img);
            self->images_.push_back(img);
            self->load_picture(in_index + 1);
        });
}

void stage_test::load_atlas(const std::string& in_name, std::size_t in_column) {
    std::weak_ptr<stage_test> me = self<stage_test>();
    const std::string base = test_folder() + in_name;
    common_lib::file_loader::texture_atlas_loader::getInstance().load(
        base + ".xml", base + ".png", base + ".atf", [me, in_column](std::shared_ptr<rt::texture_atlas> in_atlas) {
            auto self = me.lock();
            if (!self) return;
            // A missing sheet shows nothing of its own; the next one still loads.
            if (in_atlas) self->place(in_atlas, in_column);
            // Only column 0 asks for another sheet, so the chain stops after the second.
            if (0 == in_column) self->load_atlas("test2", 1);
        });
}

// in_column picks the row of FROM_ATLAS and must be 0 or 1, as the index is not checked. A name
// the sheet lacks is skipped and leaves its spot empty; the others keep their places.
void stage_test::place(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::size_t in_column) {
    atlases_.push_back(in_atlas);
    for (const placed& each : FROM_ATLAS[in_column]) {
        const std::shared_ptr<rt::texture> texture = in_atlas->get_texture(each.name);
        if (!texture) continue;
        auto img = std::make_shared<rt::image>(texture);
        img->set_position(each.x, each.y);
        add_child(img);
        images_.push_back(img);
    }
}

}  // namespace stages::test
