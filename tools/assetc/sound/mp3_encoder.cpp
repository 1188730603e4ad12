/*
 * Wraps 16-bit samples in an in-memory WAV image, writes it to a temporary file and has a child
 * lame process turn that into the MP3. encode_mp3 drives the steps: the temporary file must be
 * completely written and closed before lame starts, and its object must outlive the child, since
 * the destructor deletes the input. Failures travel up as false, with the reason in out_error.
 */
#include "mp3_encoder.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

extern char** environ;

namespace assetc::sound {
namespace {

// Appends the low byte first, as RIFF wants, whatever the byte order of the host: 0x01020304 goes
// out as 04 03 02 01.
void put_u32(std::string& io_bytes, uint32_t in_value) {
    for (int i = 0; i < 4; ++i) io_bytes += static_cast<char>((in_value >> (8 * i)) & 0xFF);
}

void put_u16(std::string& io_bytes, uint16_t in_value) {
    io_bytes += static_cast<char>(in_value & 0xFF);
    io_bytes += static_cast<char>(in_value >> 8);
}

std::string wav_bytes(const std::vector<int16_t>& in_pcm, int in_rate) {
    const uint32_t data_size = static_cast<uint32_t>(in_pcm.size() * 2);
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own field and the tag before it, so it counts the remaining 36
    // bytes of the 44-byte header plus the samples.
    put_u32(bytes, 36 + data_size);
    bytes += "WAVEfmt ";
    put_u32(bytes, 16);
    put_u16(bytes, 1);  // PCM
    put_u16(bytes, 1);  // mono
    put_u32(bytes, static_cast<uint32_t>(in_rate));
    // Bytes per second: one channel of two bytes, so 44100 Hz gives 88200.
    put_u32(bytes, static_cast<uint32_t>(in_rate) * 2);
    put_u16(bytes, 2);
    put_u16(bytes, 16);
    bytes += "data";
    put_u32(bytes, data_size);
    bytes.reserve(bytes.size() + data_size);
    for (int16_t sample : in_pcm) put_u16(bytes, static_cast<uint16_t>(sample));
    return bytes;
}

// A temporary file only this process can name, removed when it goes.
class temporary_wav {
public:
    temporary_wav() {
        std::error_code ignored;
        std::string pattern = (std::filesystem::temp_directory_path(ignored) / "kolu_sound_XXXXXX.wav").string();
        // mkstemps replaces the X's in place and creates the file; 4 is the length of the ".wav"
        // suffix it has to leave alone. On failure path_ stays empty, which encode_mp3 tests for.
        int fd = mkstemps(pattern.data(), 4);
        if (fd >= 0) {
            fd_ = fd;
            path_ = pattern;
        }
    }
    ~temporary_wav() {
        if (fd_ >= 0) close(fd_);
        if (!path_.empty()) unlink(path_.c_str());
    }
    temporary_wav(const temporary_wav&) = delete;
    temporary_wav& operator=(const temporary_wav&) = delete;

    // write may take fewer bytes than offered or be interrupted, so the loop carries on from done.
    // A failed close counts as a failed write, because an error can surface that late. The
    // descriptor is gone afterwards, so a second call returns false.
    bool write_all(const std::string& in_bytes) {
        size_t done = 0;
        while (fd_ >= 0 && done < in_bytes.size()) {
            ssize_t n = write(fd_, in_bytes.data() + done, in_bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return fd_ >= 0 && close_file();
    }
    const std::string& path() const { return path_; }

private:
    bool close_file() {
        int result = close(fd_);
        // Cleared even when close fails, so the destructor does not close the same number again.
        fd_ = -1;
        return result == 0;
    }
    int fd_ = -1;
    std::string path_;
};

// Runs lame and waits for it; its output file names are ours, passed as
// separate arguments so nothing is ever read by a shell.
bool run_lame(const std::string& in_wav, const std::string& in_mp3, std::string& out_error) {
    // A name starting with '-' would read as an option.
    std::string output = (!in_mp3.empty() && in_mp3[0] == '-') ? "./" + in_mp3 : in_mp3;
    std::string program = "lame";
    std::vector<std::string> args{program, "--quiet", "--noreplaygain", "-m", "m", "-b", "96", in_wav, output};
    // The pointers lead into the strings of args, so args must not change between here and the
    // spawn.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so strerror gets that value and not errno.
    if (spawned != 0) {
        out_error = std::string("cannot run lame: ") + std::strerror(spawned);
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            out_error = std::string("lost the lame process: ") + std::strerror(errno);
            return false;
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        out_error = "lame failed to encode " + in_mp3 +
                    (WIFEXITED(status) ? " (exit code " + std::to_string(WEXITSTATUS(status)) + ")" : " (killed)");
        return false;
    }
    return true;
}

}

bool encode_mp3(const std::vector<int16_t>& in_pcm, int in_rate, const std::string& in_mp3_path,
                std::string& out_error) {
    if (in_pcm.empty()) {
        out_error = "no sound to encode";
        return false;
    }
    temporary_wav wav;
    if (wav.path().empty() || !wav.write_all(wav_bytes(in_pcm, in_rate))) {
        out_error = "cannot write a temporary WAV file for " + in_mp3_path;
        return false;
    }
    std::error_code ignored;
    bool encoded = run_lame(wav.path(), in_mp3_path, out_error);
    std::error_code size_error;
    const auto size = std::filesystem::file_size(in_mp3_path, size_error);
    // A zero exit code is not enough: a missing or empty output also counts as a failure.
    if (encoded && (size_error || size == 0)) {
        out_error = "lame wrote no data to " + in_mp3_path;
        encoded = false;
    }
    if (!encoded) std::filesystem::remove(in_mp3_path, ignored);
    return encoded;
}

}
