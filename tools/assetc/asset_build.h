#pragma once
// Makes the application directory from assets/: atlases (also those popups
// load from their own folder of the archive), drawn pictures, skeleton packs,
// tables (plain and enciphered), sounds, copied pictures and particles, all
// zipped into resource.zip; the packaged pictures and atlases, font
// packages, version file and settings file beside the program; and the
// embedded blobs' C++ source.
// Each step is skipped when its sources are unchanged since the last build;
// the others run at once on a pool of workers, and the archive is zipped
// when they are all done.
#include "atlas_builder.h"
#include "build_manifest.h"
#include "content_hash.h"
#include "worker_pool.h"

#include <deque>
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

    // False with the reason of the first step (in the build's order) that
    // failed; the steps that succeeded are kept.
    bool run(std::string& out_error);

    // Files that go into resource.zip are first written here, by their archive path.
    std::filesystem::path stage_dir() const { return options_.work_dir / "stage"; }

private:
    // Runs on a worker; it must copy what it needs, as the step queuing it returns at once.
    using maker = std::function<bool(std::string&)>;

    // A step being made on the workers, and how it went.
    struct pending_step {
        std::string name;
        std::string digest;
        std::vector<std::filesystem::path> outputs;
        bool ok = false;
        std::string error;
    };

    // Queues in_make unless the step is up to date; in_staged outputs go into the archive.
    void step(const std::string& in_step, content_hash in_inputs, std::vector<std::filesystem::path> in_outputs,
              bool in_staged, maker in_make);
    // Waits for the queued steps and records those that succeeded; false
    // with the reason of the first queued one that failed.
    bool finish_steps(std::string& out_error);

    bool read_settings(std::string& out_error);
    // Queues every step but the archive; false when a step cannot even be queued.
    bool queue_steps(std::string& out_error);
    void build_settings();
    void build_tables();
    void build_embedded();
    void build_atlases();
    bool build_popup_atlases(std::string& out_error);
    void build_packaged_atlases();
    void build_pictures();
    void build_atlas(const std::string& in_step, const std::string& in_atlas, const std::filesystem::path& in_dir,
                     const atlas_files& in_files, bool in_staged);
    void build_skeletons();
    void build_copies(const std::string& in_from, const std::filesystem::path& in_to, bool in_staged);
    void build_sounds();
    bool build_fonts(std::string& out_error);
    void build_version();
    void build_archive();

    build_options options_;
    build_manifest manifest_;
    std::string tool_digest_;
    std::string settings_text_;
    std::string crypto_key_;
    std::string crypto_iv_;
    std::vector<std::filesystem::path> staged_;
    // A deque, so a slot keeps its place while its worker fills it and more are queued.
    std::deque<pending_step> pending_;
    worker_pool workers_;
};

}  // namespace assetc
