#pragma once
// Makes the application directory from assets/: atlases (also those popups
// load from their own folder of the archive), drawn pictures, skeleton packs,
// tables (plain and enciphered), sounds, copied pictures and particles, all
// zipped into resource.zip; the packaged pictures and atlases, font
// packages, version file and settings file beside the program; and the
// embedded blobs' C++ source.
// Each step is skipped when its sources are unchanged since the last build.
#include "atlas_builder.h"
#include "build_manifest.h"
#include "content_hash.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetc {

struct build_options {
    std::filesystem::path source_dir;       // assets/
    std::filesystem::path app_dir;          // where the program runs from
    std::filesystem::path work_dir;         // manifest and the archive's staged files
    std::filesystem::path settings_file;    // config/build_settings.json
    std::filesystem::path embedded_source;  // generated C++ of kolu_embedded
    std::filesystem::path font_root = "/usr/share/fonts";
};

class asset_build {
public:
    explicit asset_build(build_options in_options);

    // False with the first failure's reason; what was built before it is kept.
    bool run(std::string& out_error);

    // Files that go into resource.zip are first written here, by their archive path.
    std::filesystem::path stage_dir() const { return options_.work_dir / "stage"; }

private:
    using maker = std::function<bool(std::string&)>;

    // Runs in_make unless the step is up to date; in_staged outputs go into the archive.
    bool step(const std::string& in_step, content_hash in_inputs, std::vector<std::filesystem::path> in_outputs,
              bool in_staged, const maker& in_make, std::string& out_error);

    bool read_settings(std::string& out_error);
    bool build_settings(std::string& out_error);
    bool build_tables(std::string& out_error);
    bool build_embedded(std::string& out_error);
    bool build_atlases(std::string& out_error);
    bool build_popup_atlases(std::string& out_error);
    bool build_packaged_atlases(std::string& out_error);
    bool build_pictures(std::string& out_error);
    bool build_atlas(const std::string& in_step, const std::string& in_atlas, const std::filesystem::path& in_dir,
                     const atlas_files& in_files, bool in_staged, std::string& out_error);
    bool build_skeletons(std::string& out_error);
    bool build_copies(const std::string& in_from, const std::filesystem::path& in_to, bool in_staged,
                      std::string& out_error);
    bool build_sounds(std::string& out_error);
    bool build_fonts(std::string& out_error);
    bool build_version(std::string& out_error);
    bool build_archive(std::string& out_error);

    build_options options_;
    build_manifest manifest_;
    std::string tool_digest_;
    std::string settings_text_;
    std::string crypto_key_;
    std::string crypto_iv_;
    std::vector<std::filesystem::path> staged_;
};

}  // namespace assetc
