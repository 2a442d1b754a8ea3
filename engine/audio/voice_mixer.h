#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/audio/audio_device.h"

namespace engine {

// Mixes voices into an interleaved float output buffer, the work of a real audio device. Play
// positions are counted in the samples mixed, so they advance exactly as fast as the speaker
// plays. Clips of any sample rate are resampled (linear) to the output rate; pitch scales the
// step. Not thread-safe: a device that mixes on its own thread locks around every call.
class VoiceMixer {
public:
    using VoiceId = AudioDevice::VoiceId;

    // outputRate: samples per second per channel, above 0.
    explicit VoiceMixer(int outputRate);

    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                 double position);
    void Stop(VoiceId voice);
    std::optional<double> Position(VoiceId voice) const;
    void Seek(VoiceId voice, double position);
    void Change(VoiceId voice, const VoiceSettings& settings);

    // Writes `frames` frames of `channels` interleaved samples (every channel gets the same mono
    // mix), overwriting `out`, and moves every voice on. Voices that reach their end are dropped.
    // The sum is kept within -1 … 1.
    void Mix(float* out, int frames, int channels);

    std::size_t VoiceCount() const { return voices_.size(); }
    int OutputRate() const { return outputRate_; }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double sample;  // position in the clip's samples, fractional
    };

    int outputRate_;
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId nextId_ = 1;
};

}  // namespace engine
