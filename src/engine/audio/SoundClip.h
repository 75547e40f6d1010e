#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

/// One Ogg file of the built sounds. Finding it reads only its length; the samples are decoded when first heard.
struct SoundClip {
    /// Null when there is no such clip or its file is damaged. A clip lasts as long as the program.
    static const SoundClip* Find(std::string_view name);

    /// The channels' samples in turn; empty when the file can no longer be read. Safe from any thread.
    std::vector<std::int16_t> Decode() const;

    std::filesystem::path file;
    int channels = 0;
    int sampleRate = 0;
    float seconds = 0;
};
