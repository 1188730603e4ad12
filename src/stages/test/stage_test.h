#pragma once
// A screen of test pictures for checking how loose pictures and atlases
// draw: three loose pictures in one column and the same three pictures
// from two atlases beside them. Nothing in the game opens it.
#include <memory>
#include <vector>

#include "common_lib/stage/stage_abstract.h"

namespace rt {
class image;
class texture_atlas;
}  // namespace rt

namespace stages::test {

class stage_test : public common_lib::stage::stage_abstract {
public:
    // Gives screen id test this class; called once when the program starts.
    static void install();

    void show() override;

private:
    void load_picture(std::size_t in_index);
    void load_atlas(const std::string& in_name, std::size_t in_column);
    void place(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::size_t in_column);

    std::vector<std::shared_ptr<rt::texture_atlas>> atlases_;
    std::vector<std::shared_ptr<rt::image>> images_;
};

}  // namespace stages::test
