#pragma once

// engine/audio/sdl/: The SDL2 backend of the audio device.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/audio/voice_mixer.h"

namespace engine {

// The speaker: voices mixed by a VoiceMixer on SDL's audio thread, 32-bit float stereo. Every
// call locks the device, so the game's thread and the audio thread never meet inside the mixer.
class SdlAudioDevice : public AudioDevice {
public:
    // The default output device, or null when there is none; `error` then says why.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    ~SdlAudioDevice() override;

    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                 double position) override;
    void Stop(VoiceId voice) override;
    std::optional<double> Position(VoiceId voice) override;
    void Seek(VoiceId voice, double position) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;

    // Holds the output (the app is paused); voices keep their places.
    void SetPaused(bool paused);

private:
    SdlAudioDevice() = default;
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    int channels_ = 2;
    std::unique_ptr<VoiceMixer> mixer_;  // made once the device's rate is known
};

}  // namespace engine
