/*
 * Keeps a JSON record of build steps between runs. The constructor loads the earlier entries,
 * up_to_date compares against them, and record or keep adds a step to the wanted set. finish must
 * come last, since it uses that set to decide which entries and files go.
 */
#include "build_manifest.h"

#include "file_io.h"

#include <nlohmann/json.hpp>

namespace assetc {

namespace fs = std::filesystem;

build_manifest::build_manifest(fs::path in_path) : path_(std::move(in_path)) {
    std::optional<std::string> text = read_text_file(path_);
    if (!text) return;
    // With exceptions turned off, bad JSON gives a discarded value that is not an object, so the
    // next line returns with no entries.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc["steps"].is_object()) return;
    for (const auto& [step, value] : doc["steps"].items()) {
        // Indexing a missing key of a non-const object inserts null, which fails the type test; a
        // damaged step is skipped and the others still load.
        if (!value.is_object() || !value["digest"].is_string() || !value["outputs"].is_array()) continue;
        entry e;
        e.digest = value["digest"].get<std::string>();
        for (const nlohmann::json& output : value["outputs"])
            if (output.is_string()) e.outputs.emplace_back(output.get<std::string>());
        entries_[step] = std::move(e);
    }
}

bool build_manifest::up_to_date(const std::string& in_step, const std::string& in_digest) const {
    auto it = entries_.find(in_step);
    if (it == entries_.end() || it->second.digest != in_digest) return false;
    std::error_code ec;
    // A step recorded with no outputs passes on its digest alone.
    for (const fs::path& output : it->second.outputs)
        if (!fs::exists(output, ec)) return false;
    return true;
}

void build_manifest::record(const std::string& in_step, const std::string& in_digest,
                            std::vector<fs::path> in_outputs) {
    entries_[in_step] = entry{in_digest, std::move(in_outputs)};
    wanted_.insert(in_step);
}

void build_manifest::keep(const std::string& in_step) { wanted_.insert(in_step); }

const std::vector<fs::path>& build_manifest::outputs(const std::string& in_step) const {
    // The static empty list gives unknown steps something that outlives the call, as a reference
    // is returned.
    static const std::vector<fs::path> NONE;
    auto it = entries_.find(in_step);
    return it == entries_.end() ? NONE : it->second.outputs;
}

bool build_manifest::finish(bool in_complete, std::string& out_error) {
    // A file may move from one step to another. If a dropped step and a wanted step both list
    // a.png, it stays on disk. Paths are compared as written, so two spellings of one file count
    // as different.
    std::set<fs::path> still_written;
    for (const std::string& step : wanted_)
        for (const fs::path& output : outputs(step)) still_written.insert(output);

    nlohmann::json steps = nlohmann::json::object();
    for (auto it = entries_.begin(); it != entries_.end();) {
        // After a partial build an unvisited step may still be valid, so its entry is written back
        // unchanged.
        if (in_complete && !wanted_.count(it->first)) {
            std::error_code ec;
            for (const fs::path& output : it->second.outputs)
                if (!still_written.count(output)) fs::remove(output, ec);
            it = entries_.erase(it);
            continue;
        }
        nlohmann::json outputs = nlohmann::json::array();
        for (const fs::path& output : it->second.outputs) outputs.push_back(output.string());
        steps[it->first] = {{"digest", it->second.digest}, {"outputs", outputs}};
        ++it;
    }
    return write_file(path_, nlohmann::json{{"steps", steps}}.dump(1), out_error);
}

}  // namespace assetc
