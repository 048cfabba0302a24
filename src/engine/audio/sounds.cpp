#include "engine/audio/sounds.h"

#include <algorithm>
#include <fstream>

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

// The stream's first header, in its `head`, gives its sample rate, and its last page, in its `tail`, the number of
// samples up to there. 0 when the bytes are no such stream.
float OggVorbisSeconds(std::string_view head, std::string_view tail) {
    constexpr size_t kRateOffset = 12;
    constexpr size_t kSampleCountOffset = 6;
    const size_t header = head.find("\x01vorbis");
    const size_t lastPage = tail.rfind(std::string_view("OggS\0", 5));
    if (header == head.npos || lastPage == tail.npos) return 0;
    if (header + kRateOffset + 4 > head.size() || lastPage + kSampleCountOffset + 8 > tail.size()) return 0;

    const std::uint64_t rate = LittleEndian(head.substr(header + kRateOffset, 4));
    const auto samples = static_cast<std::int64_t>(LittleEndian(tail.substr(lastPage + kSampleCountOffset, 8)));
    return rate > 0 && samples > 0 ? static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate)) : 0;
}

// A song is read for its length as it starts to play, so only the two ends of its file are read: the first header is
// in the first page, and the last page is no longer than 65 307 bytes.
float FileSeconds(const std::filesystem::path& file) {
    constexpr std::streamoff kHead = 4096;
    constexpr std::streamoff kTail = 65536;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    const auto read = [&in](std::streamoff from, std::streamoff count) {
        std::string bytes(static_cast<size_t>(count), '\0');
        in.clear();
        in.seekg(from);
        in.read(bytes.data(), count);
        bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        return bytes;
    };
    const std::string head = read(0, std::min(size, kHead));
    const std::string tail = read(std::max<std::streamoff>(size - kTail, 0), std::min(size, kTail));
    return OggVorbisSeconds(head, tail);
}

float Measure(std::string_view name) {
    const auto file = FindContent(kFolder, name);
    const float seconds = file ? FileSeconds(*file) : 0;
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
