/*
 * Checks one skeleton's JSON, draws its sheet and writes JSON, atlas and PNG together as a pack.
 * The JSON is parsed and its name compared before anything is drawn, and the parts it shows are
 * compared with the atlas before anything is encoded. The sheet comes either from the skeleton's
 * own folder or from all folders of a group, in which case the atlas is cut down to this
 * skeleton's parts. The pack file is written as the last step, so an earlier failure leaves an
 * existing pack as it was.
 */
#include "skeleton_builder.h"

#include "atlas_builder.h"
#include "file_io.h"

#include "runtime/codec/picture_encoder.h"
#include "runtime/skeleton/skeleton_data.h"
#include "runtime/skeleton/skeleton_pack.h"

#include <set>

namespace assetc {

namespace {

// Every part name the data shows, in its setup pose or from a display key.
std::set<std::string> shown_parts(const rt::skeleton_data& in_data) {
    // The set merges repeated uses of a part. An empty texture name means that nothing is shown
    // there, so it is left out and needs no drawing.
    std::set<std::string> out;
    for (const rt::skeleton_armature_data& armature : in_data.armatures()) {
        for (const rt::skeleton_bone_data& bone : armature.bones)
            if (!bone.display.texture.empty()) out.insert(bone.display.texture);
        for (const rt::skeleton_animation_data& animation : armature.animations)
            for (const auto& keys : animation.displays)
                for (const rt::skeleton_display_key& key : keys)
                    if (!key.display.texture.empty()) out.insert(key.display.texture);
    }
    return out;
}

// The sheet of a group: every member's parts, named "<member>/<part>" while
// packed; the atlas of in_name keeps its own parts under their names.
bool draw_group_sheet(const std::string& in_name, const std::string& in_group,
                      const std::vector<skeleton_folder>& in_members, rt::bitmap& out_sheet, atlas_xml& out_atlas,
                      std::string& out_error) {
    std::vector<trimmed_texture> textures;
    for (const skeleton_folder& member : in_members) {
        // The textures of all members gather in one list, so this index marks where the current
        // member's begin and the renaming leaves earlier members alone. The prefix keeps parts
        // apart when two folders use the same part name.
        const std::size_t first = textures.size();
        if (!atlas_builder::draw_textures(member.name, member.dir, textures, out_error)) return false;
        for (std::size_t i = first; i < textures.size(); ++i) textures[i].name = member.name + "/" + textures[i].name;
    }
    atlas_xml whole;
    // Member order decides the order of the textures handed to compose, so the packs of one group
    // need the same member list in the same order to get the same sheet.
    if (!atlas_builder::compose(in_group, textures, out_sheet, whole, out_error)) return false;
    const std::string own = in_name + "/";
    out_atlas = {};
    out_atlas.image_path = whole.image_path;
    for (atlas_entry& entry : whole.entries) {
        // The slash is part of the comparison, so for "cat" the entry "cat/tail" is kept and
        // becomes "tail", while "cats/tail" is skipped.
        if (entry.name.compare(0, own.size(), own) != 0) continue;
        entry.name.erase(0, own.size());
        out_atlas.entries.push_back(std::move(entry));
    }
    return true;
}

}  // namespace

bool skeleton_builder::build(const std::string& in_name, const std::filesystem::path& in_source_dir,
                             const std::filesystem::path& in_pack_file, std::string& out_error,
                             const std::string& in_sheet_group, const std::vector<skeleton_folder>& in_sheet_members) {
    const std::filesystem::path json_file = in_source_dir / (in_name + ".json");
    std::optional<std::string> json = read_text_file(json_file);
    if (!json) {
        out_error = json_file.string() + ": cannot be read";
        return false;
    }
    std::string parse_error;
    std::shared_ptr<const rt::skeleton_data> data = rt::skeleton_data::parse(*json, &parse_error);
    if (!data) {
        out_error = json_file.string() + ": " + parse_error;
        return false;
    }
    // The game finds the pack by the folder's name and the skeleton by its
    // data name, so the two must agree.
    if (data->name() != in_name) {
        out_error = json_file.string() + ": the skeleton is named '" + data->name() + "', not '" + in_name + "'";
        return false;
    }

    rt::bitmap sheet;
    atlas_xml atlas;
    // An empty member list selects a sheet of its own, and in_sheet_group is then unused.
    const bool sheet_drawn = in_sheet_members.empty()
                           ? atlas_builder::draw(in_name, in_source_dir, sheet, atlas, out_error)
                           : draw_group_sheet(in_name, in_sheet_group, in_sheet_members, sheet, atlas, out_error);
    if (!sheet_drawn) return false;
    std::set<std::string> drawn;
    // For a group this atlas holds the skeleton's own parts, so a part that only another member
    // draws still counts as missing.
    for (const atlas_entry& entry : atlas.entries) drawn.insert(entry.name);
    for (const std::string& part : shown_parts(*data)) {
        if (!drawn.count(part)) {
            out_error = json_file.string() + ": shows the part '" + part + "', which " + in_source_dir.string() +
                        " does not draw";
            return false;
        }
    }

    // The sheet holds the pixels of the whole group, even though the atlas beside it names just
    // this skeleton's parts.
    std::optional<std::vector<std::uint8_t>> png = rt::picture_encoder::png(sheet);
    if (!png) {
        out_error = "skeleton '" + in_name + "': the sheet cannot be encoded as PNG";
        return false;
    }
    // The JSON text goes in exactly as it was read, not written anew from the parsed data.
    const std::vector<std::uint8_t> pack = rt::skeleton_pack::write({*json, atlas.write(), std::move(*png)});
    if (pack.empty()) {
        out_error = "skeleton '" + in_name + "': the pack cannot be written";
        return false;
    }
    return write_file(in_pack_file, pack, out_error);
}

}  // namespace assetc
