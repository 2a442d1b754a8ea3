/*
 * Runs at most one device voice for a node, using the volume, pitch and loop settings kept here. A
 * nonzero voice_ means a voice was started, not that it still sounds, so the setters ask the
 * device for a position before touching it. startTime_ holds the position for the next Play while
 * no voice sounds.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/scene/node.h"

namespace engine {

AudioSource::AudioSource(AudioDevice& device, std::shared_ptr<const AudioClip> clip)
    : device_(&device), deviceLife_(device.LifeToken()), clip_(std::move(clip)) {}

AudioSource::~AudioSource() {
    // The token expires with the device; past that point device_ dangles and Stop must not go
    // through it.
    if (!deviceLife_.expired()) {
        Stop();
    }
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = std::clamp(volume, 0.0f, 1.0f);
    if (IsPlaying()) {
        device_->Change(voice_, settings_);
    }
}

void AudioSource::SetPitch(float pitch) {
    // Written as a negation so that NaN is rejected too.
    if (!(pitch > 0.0f)) {
        throw std::invalid_argument("audio source on node \"" + node().Name() +
                                    "\": pitch must be above 0, got " + std::to_string(pitch));
    }
    settings_.pitch = pitch;
    if (IsPlaying()) {
        device_->Change(voice_, settings_);
    }
}

void AudioSource::SetLoop(bool loop) {
    settings_.loop = loop;
    if (IsPlaying()) {
        device_->Change(voice_, settings_);
    }
}

void AudioSource::Play() {
    if (!clip_) {
        throw std::logic_error("audio source on node \"" + node().Name() +
                               "\" has no clip to play; give it one with SetClip");
    }
    if (voice_ != 0) {
        device_->Stop(voice_);
        voice_ = 0;
    }
    // The start position is used once: after SetTime(2), Play starts at 2 s and another Play at 0.
    voice_ = device_->Play(clip_, settings_, startTime_);
    startTime_ = 0.0;
}

void AudioSource::Stop() {
    if (voice_ != 0) {
        device_->Stop(voice_);
        voice_ = 0;
    }
    startTime_ = 0.0;
}

bool AudioSource::IsPlaying() const {
    return voice_ != 0 && device_->Position(voice_).has_value();
}

double AudioSource::Time() const {
    if (voice_ != 0) {
        if (const auto position = device_->Position(voice_)) {
            return *position;
        }
        return 0.0;  // played to its end
    }
    return startTime_;
}

void AudioSource::SetTime(double seconds) {
    const double duration = clip_ ? clip_->Duration() : 0.0;
    const double position = seconds > 0.0 ? std::min(seconds, duration) : 0.0;  // NaN gives 0
    if (IsPlaying()) {
        device_->Seek(voice_, position);
    } else {
        // Forgets a finished voice; otherwise Time() would go on returning 0 instead of the new
        // startTime_.
        voice_ = 0;
        startTime_ = position;
    }
}

}  // namespace engine
