/*
 * Plays sounds through SDL_mixer and hands out tickets that stand for single playings. Play sends
 * a long sound to the one music stream if that is free, and everything else to an effect channel,
 * from a cache of decoded chunks. The ticket is recorded on the channel, and later calls search
 * the channels for it. When a channel is taken again its old ticket is overwritten, so a stale
 * ticket finds nothing and cannot disturb the newer sound.
 */
#include "engine/audio/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/global.h"
#include "base/log.h"
#include "engine/assets/content.h"
#include "engine/audio/sounds.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 48;
// Effects use channels 0 to 47, so the stream is index 48, a number that means nothing to the
// mixer. The helpers below translate it into the music calls.
constexpr int kStream = kEffectChannels;  // the one channel that decodes as it plays
constexpr float kStreamFromSeconds = 10;
constexpr int kMostCopies = 4;  // a row of towers firing together must not drown everything else

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Stream = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

// A missing sound gives an empty path, which then fails to load and is reported by the caller.
std::string FileOf(const std::string& sound) {
    return FindContent("audio", sound).value_or("").string();
}

void ReportUndecodable(const std::string& sound) {
    base::ReportFailure("Audio", fmt::format("cannot decode sound \"{}\": {}", sound, Mix_GetError()));
}

// The mixer counts paused sounds as playing, so a paused one keeps its channel.
bool IsBusy(int channel) {
    return channel == kStream ? Mix_PlayingMusic() : Mix_Playing(channel);
}

void SetChannelVolume(int channel, float volume) {
    // The mixer takes whole steps up to 128, so a volume of 0.5 becomes 64.
    const int level = base::RoundHalfAway(volume * MIX_MAX_VOLUME);
    channel == kStream ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
}

void SetChannelPaused(int channel, bool paused) {
    if (channel == kStream) return paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

}  // namespace

struct Speakers::Device {
    struct Channel {
        Ticket ticket = 0;
        bool loop = false;
        bool paused = false;
    };

    // Music and chunks must be freed before the mixer closes. Left to the members' own
    // destructors, that would happen after this body, too late.
    ~Device() {
        Mix_HaltChannel(-1);
        stream.reset();
        chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // A failed decode stays in the cache as null, so it is tried and reported just once per sound.
    Mix_Chunk* Decoded(const std::string& sound) {
        const auto [entry, isNew] = chunks.try_emplace(sound, nullptr, &Mix_FreeChunk);
        if (isNew) entry->second.reset(Mix_LoadWAV(FileOf(sound).c_str()));
        if (isNew && !entry->second) ReportUndecodable(sound);
        return entry->second.get();
    }

    std::optional<int> StartStream(const std::string& sound, float volume, bool loop) {
        stream.reset(Mix_LoadMUS(FileOf(sound).c_str()));
        SetChannelVolume(kStream, volume);
        // Music takes a number of plays, whereas Mix_PlayChannel takes a number of repeats. Once
        // is therefore 1 here and 0 there; -1 is endless in both.
        if (stream && Mix_PlayMusic(stream.get(), loop ? -1 : 1) == 0) return kStream;
        ReportUndecodable(sound);
        return std::nullopt;
    }

    std::optional<int> StartEffect(const std::string& sound, float volume, bool loop) {
        Mix_Chunk* chunk = Decoded(sound);
        const int channel = Mix_GroupAvailable(-1);
        // With every channel busy or four copies already sounding, the new sound is dropped and
        // nothing is cut off for it.
        if (!chunk || channel < 0 || CopiesPlaying(chunk) >= kMostCopies) return std::nullopt;

        SetChannelVolume(channel, volume);
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        return channel;
    }

    static int CopiesPlaying(const Mix_Chunk* chunk) {
        int copies = 0;
        for (int channel = 0; channel < kEffectChannels; ++channel) {
            // The cache holds one chunk per name, so equal pointers mean the same sound. The busy
            // test is needed because a channel still reports its last chunk after it ends.
            if (IsBusy(channel) && Mix_GetChunk(channel) == chunk) ++copies;
        }
        return copies;
    }

    std::optional<int> ChannelOf(Ticket ticket) const {
        // Ticket 0 is never searched for, since unused channels carry it and would match.
        for (int channel = 0; ticket != 0 && channel <= kStream; ++channel) {
            if (channels[channel].ticket == ticket) return channel;
        }
        return std::nullopt;
    }

    std::map<std::string, Chunk> chunks;
    Stream stream{nullptr, &Mix_FreeMusic};
    std::array<Channel, kStream + 1> channels;
    Ticket lastTicket = 0;
};

Speakers& Speakers::Instance() {
    return base::Global<Speakers>();
}

Speakers::Speakers() = default;

Speakers::~Speakers() = default;

bool Speakers::Open() {
    if (_device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        base::LogWarning("[Audio] No sound device, so the game will be silent: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kEffectChannels);
    _device = std::make_unique<Device>();
    return true;
}

void Speakers::SetSuspended(bool suspended) {
    for (int channel = 0; _device && channel <= kStream; ++channel) {
        // Each channel's own pause flag is left untouched, so lifting the suspension does not wake
        // a sound that was paused by itself.
        SetChannelPaused(channel, suspended || _device->channels[channel].paused);
    }
}

void Speakers::Preload(const std::string& sound) {
    // Long sounds are left out, as they are normally streamed.
    if (_device && SoundSeconds(sound) < kStreamFromSeconds) _device->Decoded(sound);
}

Speakers::Ticket Speakers::Play(const std::string& sound, float volume, bool loop) {
    if (!_device) return 0;
    // A long sound that finds the stream busy is decoded whole and played as an effect.
    const bool streams = SoundSeconds(sound) >= kStreamFromSeconds && !IsBusy(kStream);
    const auto channel =
        streams ? _device->StartStream(sound, volume, loop) : _device->StartEffect(sound, volume, loop);
    if (!channel) return 0;

    // Overwrites the whole record, which also clears the pause flag of the channel's previous
    // sound. Counting up first makes the first ticket 1 and leaves 0 for "none".
    _device->channels[*channel] = {.ticket = ++_device->lastTicket, .loop = loop};
    return _device->lastTicket;
}

void Speakers::SetVolume(Ticket ticket, float volume) {
    if (const auto channel = _device ? _device->ChannelOf(ticket) : std::nullopt) SetChannelVolume(*channel, volume);
}

void Speakers::SetPaused(Ticket ticket, bool paused) {
    const auto channel = _device ? _device->ChannelOf(ticket) : std::nullopt;
    if (!channel) return;
    _device->channels[*channel].paused = paused;
    SetChannelPaused(*channel, paused);
}

void Speakers::Stop(Ticket ticket) {
    const auto channel = _device ? _device->ChannelOf(ticket) : std::nullopt;
    if (!channel) return;
    *channel == kStream ? Mix_HaltMusic() : Mix_HaltChannel(*channel);
    // Forgetting the ticket makes further calls with it do nothing.
    _device->channels[*channel] = {};
}

bool Speakers::IsLooping(Ticket ticket) const {
    const auto channel = _device ? _device->ChannelOf(ticket) : std::nullopt;
    return channel && _device->channels[*channel].loop;
}

}  // namespace engine
