// assetc: the asset compiler. The build runs it over assets/ to make the
// application directory; --contact-sheet renders a built atlas for review.
#include "asset_build.h"
#include "contact_sheet.h"

#include <cstdio>
#include <cstring>
#include <string>

// Fontconfig keeps its font caches until the process ends; in sanitised
// builds the leak checker would report them after every drawn label.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
// Stops the leak checker from printing its table of matched suppressions.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace {

// Exit code 2 marks a wrong command line, while a command that ran and failed returns 1.
int usage() {
    std::fprintf(stderr,
                 "usage: assetc --source DIR --app-dir DIR --work-dir DIR --settings FILE --embedded-source FILE\n"
                 "              [--font-root DIR]\n"
                 "       assetc [--work-dir DIR] --contact-sheet ATLAS OUT.png\n"
                 "ATLAS is a built atlas XML file or an atlas name looked up in the work dir.\n");
    return 2;
}

int contact_sheet_command(const std::filesystem::path& in_work_dir, const std::string& in_atlas,
                          const std::filesystem::path& in_png) {
    std::filesystem::path xml = in_atlas;
    // Anything without the .xml extension is taken as a name: "ui" with work dir "out" becomes
    // out/stage/images/atlas/ui.xml.
    if (xml.extension() != ".xml") xml = in_work_dir / "stage" / "images" / "atlas" / (in_atlas + ".xml");
    std::string error;
    if (!assetc::contact_sheet::render(xml, in_png, error)) {
        std::fprintf(stderr, "assetc: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    assetc::build_options options;
    // A default here lets --contact-sheet find an atlas by name without --work-dir, and a build
    // can leave that option out too.
    options.work_dir = ".";
    std::string sheet_atlas;
    std::string sheet_png;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Captures i by reference, so taking a value also moves the loop past it. The next
        // argument is taken whatever it looks like, even if it starts with "--". At the end of the
        // line it returns false and leaves the path alone.
        auto value = [&](std::filesystem::path& out_path) {
            if (i + 1 >= argc) return false;
            out_path = argv[++i];
            return true;
        };
        // An unknown option, a missing value and a --contact-sheet with fewer than two arguments
        // after it all clear this flag. A repeated option overwrites the earlier value.
        bool ok = true;
        if (arg == "--source") ok = value(options.source_dir);
        else if (arg == "--app-dir") ok = value(options.app_dir);
        else if (arg == "--work-dir") ok = value(options.work_dir);
        else if (arg == "--settings") ok = value(options.settings_file);
        else if (arg == "--embedded-source") ok = value(options.embedded_source);
        else if (arg == "--font-root") ok = value(options.font_root);
        else if (arg == "--contact-sheet" && i + 2 < argc) {
            sheet_atlas = argv[++i];
            sheet_png = argv[++i];
        } else ok = false;
        if (!ok) return usage();
    }

    // Runs after the loop, so --work-dir may come after --contact-sheet. With a sheet requested,
    // the build options are ignored and nothing is built.
    if (!sheet_atlas.empty()) return contact_sheet_command(options.work_dir, sheet_atlas, sheet_png);
    // The font root is not checked, as the usage text shows it as optional.
    if (options.source_dir.empty() || options.app_dir.empty() || options.settings_file.empty() ||
        options.embedded_source.empty())
        return usage();

    std::string error;
    if (!assetc::asset_build(options).run(error)) {
        std::fprintf(stderr, "assetc: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
