#pragma once
// Remembers, per build step, the digest of the sources an output was made
// from and the files it wrote, so an unchanged step is skipped and the files
// of a step whose source disappeared are removed.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace assetc {

class build_manifest {
public:
    // Reads the manifest; a missing or unreadable one just rebuilds everything.
    explicit build_manifest(std::filesystem::path in_path);

    // True when the step was last built from the same digest and all its files still exist.
    bool up_to_date(const std::string& in_step, const std::string& in_digest) const;
    // Marks the step as wanted by this build, with what it was built from and what it wrote.
    void record(const std::string& in_step, const std::string& in_digest, std::vector<std::filesystem::path> in_outputs);
    // Marks an up-to-date step as still wanted.
    void keep(const std::string& in_step);
    const std::vector<std::filesystem::path>& outputs(const std::string& in_step) const;

    // Writes the manifest. With in_complete, a build that visited every step,
    // the files of steps it did not want are deleted and those steps
    // forgotten. False when the manifest cannot be written.
    bool finish(bool in_complete, std::string& out_error);

private:
    struct entry {
        std::string digest;
        std::vector<std::filesystem::path> outputs;
    };

    std::filesystem::path path_;
    std::map<std::string, entry> entries_;
    std::set<std::string> wanted_;
};

}  // namespace assetc
