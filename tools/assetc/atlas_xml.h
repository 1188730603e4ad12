#pragma once
// The Starling-style atlas description the runtime reads:
// <TextureAtlas imagePath="..."><SubTexture name x y width height
// [frameX frameY frameWidth frameHeight]/></TextureAtlas>, names sorted.
#include <string>
#include <vector>

namespace assetc {

struct atlas_entry {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool has_frame = false;
    int frame_x = 0;
    int frame_y = 0;
    int frame_width = 0;
    int frame_height = 0;
};

struct atlas_xml {
    std::string image_path;
    std::vector<atlas_entry> entries;

    // The XML text with the entries sorted by name.
    std::string write() const;
    // False with a reason when the text is not an atlas description.
    static bool parse(const std::string& in_text, atlas_xml& out_atlas, std::string& out_error);
};

}  // namespace assetc
