// The sound device. Until it is opened, and on a machine that has none, everything here quietly does nothing.
// The game plays through AudioSource instead.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Speakers {
public:
    // Names one playing of a sound. It may be used after the sound has ended; 0 names none.
    using Ticket = std::uint64_t;

    static Speakers& Instance();
    Speakers();
    ~Speakers();

    bool Open();  // for the rest of the run; false, with a log line, when there is no device
    void SetSuspended(bool suspended);

    void Preload(const std::string& sound);
    Ticket Play(const std::string& sound, float volume, bool loop);
    void SetVolume(Ticket ticket, float volume);
    void SetPaused(Ticket ticket, bool paused);
    void Stop(Ticket ticket);
    bool IsLooping(Ticket ticket) const;

private:
    struct Device;

    std::unique_ptr<Device> _device;
};

}  // namespace engine
