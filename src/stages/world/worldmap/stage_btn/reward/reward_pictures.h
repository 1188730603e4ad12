#pragma once
// The reward pictures of the world map in one sheet: every bubble's icon
// and every coin beside a stage button is drawn from one texture, so the
// rewards on screen cost one draw call and not one a picture. A file's
// picture is put in once and shared by every reward that shows it; one that
// finds the sheet full keeps a texture of its own. It lives as long as the
// player's account.
#include <map>
#include <memory>
#include <string>

#include "runtime/display/texture.h"
#include "runtime/render/bitmap.h"
#include "runtime/text/text_sheet.h"

namespace stages::world::worldmap::stage_btn::reward {

class reward_pictures {
public:
    // Room for every reward icon file at its size, with the coin.
    static constexpr int SHEET_SIDE = 512;

    static reward_pictures& getInstance();

    // A texture of the file's picture, its own view of the shared one (a
    // reward that disposes its texture leaves the others theirs); null for
    // an empty picture.
    std::shared_ptr<rt::texture> texture_of(const std::string& in_url, const rt::bitmap& in_pixels);

private:
    rt::text_sheet sheet_{SHEET_SIDE, SHEET_SIDE};
    std::map<std::string, rt::rect> placed_;
};

}  // namespace stages::world::worldmap::stage_btn::reward
