// Replays kept inputs through a fuzz target without libFuzzer, so the normal
// build (and CI) runs every input that ever failed on every test run:
//   <target>_replay PATH...   each PATH a file or a folder of files
// It ends non-zero when no input was found, since a corpus folder that went
// missing would otherwise pass unnoticed; a fault in the target ends it as
// the sanitizers or the target's own checks do.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* in_data, std::size_t in_size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* io_argc, char*** io_argv);

namespace {

std::vector<std::filesystem::path> inputs_of(const std::filesystem::path& in_path) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(in_path)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(in_path))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
    } else if (std::filesystem::is_regular_file(in_path)) {
        files.push_back(in_path);
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    std::size_t count = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& file : inputs_of(argv[i])) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            std::printf("replay %s (%zu bytes)\n", file.c_str(), bytes.size());
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++count;
        }
    }
    std::printf("replayed %zu inputs\n", count);
    return count > 0 ? 0 : 1;
}
