#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/core/one_worker.h"

namespace engine {

// How a voice plays its clip.
struct VoiceSettings {
    float volume = 1.0f;  // 0 … 1
    float pitch = 1.0f;   // playback speed factor, above 0; 2 plays twice as fast
    bool loop = false;
};

// The mixer backend: plays voices (one clip each) and reports their play positions. A real device
// measures positions by the samples it has mixed; the null device by real time.
class AudioDevice {
public:
    using VoiceId = std::uint64_t;

    virtual ~AudioDevice() = default;

    // Expires when the device goes, so sources that outlive it (a scene torn down after its
    // device) let their voices go quietly instead of calling into a freed device.
    std::weak_ptr<const void> LifeToken() const { return life_; }

    // Where synthesised clips are made for this device: a device that mixes samples wants them
    // made in the background from start-up, on its own worker, which it joins when it goes;
    // one that only times clips never needs them (null: made on first use).
    virtual OneWorker* SynthesisWorker() { return &synthesis_; }

    // Starts the clip at `position` seconds into it; returns a voice id, never 0.
    virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                         double position) = 0;
    // Ends the voice; unknown or finished voices are ignored.
    virtual void Stop(VoiceId voice) = 0;
    // Seconds into the clip while the voice plays; nothing once it has finished or was stopped.
    virtual std::optional<double> Position(VoiceId voice) = 0;
    // Moves a playing voice to `position` seconds into its clip.
    virtual void Seek(VoiceId voice, double position) = 0;
    // Changes volume, pitch or loop of a playing voice from now on.
    virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;

private:
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    OneWorker synthesis_;  // its thread starts with the first clip made on it
};

}  // namespace engine
