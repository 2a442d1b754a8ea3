#include "engine/audio/sdl/sdl_audio_device.h"

#include <SDL.h>

namespace engine {
namespace {

// Locks the device for the scope: SDL's audio thread runs the callback under the same lock.
class Lock {
public:
    explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~Lock() { SDL_UnlockAudioDevice(device_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> result(new SdlAudioDevice());
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;  // about 23 ms a block
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = result.get();
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device == 0) {
        // The audio subsystem stays up: taking it down costs a tenth of a second of start-up,
        // and SDL_Quit at exit does it anyway.
        error = SDL_GetError();
        return nullptr;
    }
    // The device starts paused, so the callback cannot run before the mixer exists.
    result->device_ = device;
    result->channels_ = have.channels;
    result->mixer_ = std::make_unique<VoiceMixer>(have.freq);
    SDL_PauseAudioDevice(device, 0);
    return result;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ != 0) {  // a device that never opened leaves the subsystem up (see Open)
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    const int frames = bytes / static_cast<int>(sizeof(float)) / device->channels_;
    device->mixer_->Mix(reinterpret_cast<float*>(stream), frames, device->channels_);
}

AudioDevice::VoiceId SdlAudioDevice::Play(std::shared_ptr<const AudioClip> clip,
                                          const VoiceSettings& settings, double position) {
    Lock lock(device_);
    return mixer_->Play(std::move(clip), settings, position);
}

void SdlAudioDevice::Stop(VoiceId voice) {
    Lock lock(device_);
    mixer_->Stop(voice);
}

std::optional<double> SdlAudioDevice::Position(VoiceId voice) {
    Lock lock(device_);
    return mixer_->Position(voice);
}

void SdlAudioDevice::Seek(VoiceId voice, double position) {
    Lock lock(device_);
    mixer_->Seek(voice, position);
}

void SdlAudioDevice::Change(VoiceId voice, const VoiceSettings& settings) {
    Lock lock(device_);
    mixer_->Change(voice, settings);
}

void SdlAudioDevice::SetPaused(bool paused) {
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace engine
