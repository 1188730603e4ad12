// The world map's culling: which maps show their objects and which
// background tiles are held, after every camera move and scroll stop and in
// every frame in which the map moved. Kept apart from the rest of the
// container because it is the one part that runs every frame.
#include <algorithm>
#include <cmath>

#include "logic/enums.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/worldmap.h"

namespace stages::world::worldmap {

using logic::enums;
using map::map_abstract;

namespace {
// Share of the screen height by which the two outer samples reach past the view, so a tile is
// already wanted before its edge scrolls in.
constexpr double SAMPLE_MARGIN = 0.2;
}

// Asks the maps in map_vec_ order and answers with the first one that holds in_y. A y outside them
// all gives -1, so callers check the map they look up with the result for null.
int worldmap::find_world_level_using_pos_y(double in_y) const {
    for (const auto& each : map_vec_)
        if (each->is_inside(in_y)) return each->world_level();
    return -1;
}

std::vector<double> worldmap::bg_sample_ys() const {
    // The container's y is the view offset, so its negative is the map-frame y at the top of the
    // screen: y() = -3000 puts the top at 3000.
    const double top = -y();
    const double bottom = top + enums::HEIGHT;
    const double margin = SAMPLE_MARGIN * enums::HEIGHT;
    // With a height of 1000 and the top at 3000, the samples are 3500, 2800 and 4200: the centre
    // first, then the two outer ones.
    std::vector<double> samples{(top + bottom) / 2, top - margin, bottom + margin};
    // On a screen so tall that a whole tile fits between two samples, more
    // samples close the gaps: none is more than one tile from the next.
    const double span = (bottom + margin) - (top - margin);
    // Rounding up keeps each step within one tile. If the span were 1400 and a tile 600, the half
    // span of 700 would be too wide a gap, so pieces is 3 and samples near 3267 and 3733 are
    // added.
    const int pieces = static_cast<int>(std::ceil(span / map_abstract::A_IMG_BG_HEIGHT));
    if (span / 2 > map_abstract::A_IMG_BG_HEIGHT)
        for (int i = 1; i < pieces; ++i) samples.push_back(top - margin + span * i / pieces);
    return samples;
}

void worldmap::refresh_bg_window() {
    std::vector<util::map_bg_info> wanted;
    for (double sample : bg_sample_ys()) {
        for (const auto& each : map_vec_) {
            if (!each->is_inside(sample)) continue;
            // Neighbouring samples often fall in the same tile; it is listed once so that it is
            // switched on once.
            if (auto tile = each->find_bg_info(sample); tile && wanted.end() == std::find(wanted.begin(), wanted.end(), *tile))
                wanted.push_back(*tile);
            break;
        }
    }
    // Only differences from the last window reach the maps, new tiles first and dropped ones
    // after; a tile in both lists is left alone.
    for (const util::map_bg_info& tile : wanted)
        if (prev_map_bg_info_vec_.end() == std::find(prev_map_bg_info_vec_.begin(), prev_map_bg_info_vec_.end(), tile))
            if (map_abstract* owner = get_map_using_world_level(tile.world_level()))
                owner->set_visible_bg(true, static_cast<unsigned>(tile.bg_index()));
    for (const util::map_bg_info& tile : prev_map_bg_info_vec_)
        if (wanted.end() == std::find(wanted.begin(), wanted.end(), tile))
            if (map_abstract* owner = get_map_using_world_level(tile.world_level()))
                owner->set_visible_bg(false, static_cast<unsigned>(tile.bg_index()));
    // Becomes the base of the next comparison. Without it, tiles that left the view would never be
    // found and switched off.
    prev_map_bg_info_vec_ = std::move(wanted);
}

// Works out object visibility from the present view alone, without prev_y_, so it suits jumps as
// well as scrolling. If no map holds the top of the view, only the tiles are refreshed.
void worldmap::force_culling() {
    refresh_bg_window();
    const double top = -y();
    const double bottom = top + enums::HEIGHT;
    const int level = find_world_level_using_pos_y(top);
    map_abstract* current = get_map_using_world_level(level);
    if (!current) return;
    std::vector<int> listed{level};
    current->show_obj();
    const unsigned top_zone = current->calc_pos_y_state(top);
    if (map_abstract::POS_Y_STATE_TOP_CULLING == top_zone || map_abstract::POS_Y_STATE_OUT_OF_REGION == top_zone) {
        if (map_abstract* above = get_map_using_world_level(level + 1)) above->show_obj();
        listed.push_back(level + 1);
    }
    // Both edges are judged against the map at the top of the view. A bottom edge that has run
    // past this map counts as out of region, which brings in the next lower world.
    const unsigned bottom_zone = current->calc_pos_y_state(bottom);
    if (map_abstract::POS_Y_STATE_BTM_CULLING == bottom_zone || map_abstract::POS_Y_STATE_OUT_OF_REGION == bottom_zone) {
        if (map_abstract* below = get_map_using_world_level(level - 1)) below->show_obj();
        listed.push_back(level - 1);
    }
    for (const auto& each : map_vec_)
        if (listed.end() == std::find(listed.begin(), listed.end(), each->world_level())) each->hide_obj(false);
}

// Acts on zone changes between prev_y_ and the present y, so prev_y_ must still hold the earlier
// position when this runs.
void worldmap::frame_culling() {
    if (!has_prev_y_ || y() == prev_y_) return;
    refresh_bg_window();
    const double top = -y();
    const double prev_top = -prev_y_;
    const int level = find_world_level_using_pos_y(top);
    // Zones can only be compared within one map; when the top edge has passed into another, this
    // ends with just the tiles refreshed.
    if (level != find_world_level_using_pos_y(prev_top)) return;
    map_abstract* current = get_map_using_world_level(level);
    if (!current) return;
    const unsigned top_before = current->calc_pos_y_state(prev_top);
    const unsigned top_now = current->calc_pos_y_state(top);
    if (map_abstract* above = get_map_using_world_level(level + 1)) {
        // Shows the higher world only on the step out of the normal zone and hides it on the step
        // back; while the edge stays in one zone, no call is made.
        if (map_abstract::POS_Y_STATE_NORMAL == top_before &&
            (map_abstract::POS_Y_STATE_TOP_CULLING == top_now || map_abstract::POS_Y_STATE_OUT_OF_REGION == top_now))
            above->show_obj();
        else if (map_abstract::POS_Y_STATE_TOP_CULLING == top_before && map_abstract::POS_Y_STATE_NORMAL == top_now)
            above->hide_obj(false);
    }
    const unsigned bottom_before = current->calc_pos_y_state(prev_top + enums::HEIGHT);
    const unsigned bottom_now = current->calc_pos_y_state(top + enums::HEIGHT);
    if (map_abstract* below = get_map_using_world_level(level - 1)) {
        if (map_abstract::POS_Y_STATE_NORMAL == bottom_before &&
            (map_abstract::POS_Y_STATE_BTM_CULLING == bottom_now || map_abstract::POS_Y_STATE_OUT_OF_REGION == bottom_now))
            below->show_obj();
        else if (map_abstract::POS_Y_STATE_BTM_CULLING == bottom_before && map_abstract::POS_Y_STATE_NORMAL == bottom_now)
            below->hide_obj(false);
    }
}

}  // namespace stages::world::worldmap
