#include "engine/audio/sounds.h"

#include "base/files.h"
#include "base/global.h"
#include "base/log.h"
#include "engine/assets/content.h"
#include "engine/audio/speakers.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "audio";

struct Sounds {
    std::map<std::string, float, std::less<>> seconds;
    Event<const std::string&, float> onStarted;
};

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

// The stream's first header gives its sample rate, and its last page the number of samples up to there. 0 when the
// bytes are no such stream.
float OggVorbisSeconds(std::string_view bytes) {
    constexpr size_t kRateOffset = 12;
    constexpr size_t kSampleCountOffset = 6;
    const size_t header = bytes.find("\x01vorbis");
    const size_t lastPage = bytes.rfind(std::string_view("OggS\0", 5));
    if (header == bytes.npos || lastPage == bytes.npos) return 0;
    if (header + kRateOffset + 4 > bytes.size() || lastPage + kSampleCountOffset + 8 > bytes.size()) return 0;

    const std::uint64_t rate = LittleEndian(bytes.substr(header + kRateOffset, 4));
    const auto samples = static_cast<std::int64_t>(LittleEndian(bytes.substr(lastPage + kSampleCountOffset, 8)));
    return rate > 0 && samples > 0 ? static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate)) : 0;
}

float Measure(std::string_view name) {
    const auto file = FindContent(kFolder, name);
    const float seconds = file ? OggVorbisSeconds(base::ReadFile(*file).value_or("")) : 0;
    if (seconds == 0) {
        base::ReportFailure("Audio", fmt::format("{} sound \"{}\"", file ? "unreadable" : "missing", name));
    }
    return seconds;
}

}  // namespace

bool HasSound(std::string_view name) {
    return FindContent(kFolder, name).has_value();
}

float SoundSeconds(std::string_view name) {
    auto& known = base::Global<Sounds>().seconds;
    const auto found = known.find(name);
    return found != known.end() ? found->second : known.emplace(name, Measure(name)).first->second;
}

void PreloadSound(std::string_view name) {
    if (SoundSeconds(name) > 0) Speakers::Instance().Preload(std::string(name));
}

Event<const std::string&, float>& OnSoundStarted() {
    return base::Global<Sounds>().onStarted;
}

}  // namespace engine
