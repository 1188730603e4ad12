// Turns 16-bit mono PCM into an MP3 file by running the lame encoder
// directly (no shell), through a private temporary WAV file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace assetc::sound {

// False, with the reason, when lame is missing or fails; a failed run leaves
// no half-written MP3 behind.
bool encode_mp3(const std::vector<int16_t>& in_pcm, int in_rate, const std::string& in_mp3_path,
                std::string& out_error);

}
