/*
 * Finds Ogg files by name and remembers their format and length, while the samples are decoded
 * anew on each call. Decode opens a stream of its own and so shares nothing with other threads.
 */
#include "engine/audio/SoundClip.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/base/Paths.h"

namespace {

using Stream = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

Stream OpenStream(const std::filesystem::path& file)
{
    return {stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close};
}

std::optional<SoundClip> Inspect(const std::filesystem::path& file)
{
    const Stream stream = OpenStream(file);
    if (!stream)
        return std::nullopt;
    const stb_vorbis_info info = stb_vorbis_get_info(stream.get());
    const float seconds = stb_vorbis_stream_length_in_seconds(stream.get());
    // A looping voice takes its time modulo this length, so zero must not get through.
    if (seconds <= 0)
        return std::nullopt;
    return SoundClip{file, info.channels, static_cast<int>(info.sample_rate), seconds};
}

} // namespace

// Failures are remembered too, so a missing file is looked for only once. Map elements don't move,
// which keeps the returned pointers good and lets the mixer use them as keys.
const SoundClip* SoundClip::Find(std::string_view name)
{
    static std::map<std::string, std::optional<SoundClip>, std::less<>> clips;
    auto found = clips.find(name);
    if (found == clips.end())
        found = clips.emplace(name, Inspect(Paths::Assets() / "sounds" / (std::string(name) + ".ogg"))).first;
    return found->second ? &*found->second : nullptr;
}

std::vector<std::int16_t> SoundClip::Decode() const
{
    const Stream stream = OpenStream(file);
    if (!stream)
        return {};
    std::vector<std::int16_t> samples(stb_vorbis_stream_length_in_samples(stream.get()) * channels);
    const int frames = stb_vorbis_get_samples_short_interleaved(stream.get(), channels, samples.data(), samples.size());
    // The decoder counts frames, each with one sample per channel, and may deliver fewer than the
    // stream's length promised.
    samples.resize(frames * channels);
    return samples;
}
