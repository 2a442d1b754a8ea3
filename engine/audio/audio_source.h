#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/behaviour.h"

namespace engine {

// A sound player on a node: plays one clip through the audio device. Its play position comes from
// the device whenever it is asked, so it needs no per-frame update; a non-looping source stops
// by itself once the position reaches the clip's end (after Duration / pitch seconds of real
// time). Deactivating or destroying the node stops the sound.
class AudioSource : public Behaviour {
public:
    // The device must outlive the source.
    explicit AudioSource(AudioDevice& device, std::shared_ptr<const AudioClip> clip = nullptr);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // A new clip stops the current sound.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    float Volume() const { return settings_.volume; }
    void SetVolume(float volume);  // clamped to 0 … 1
    float Pitch() const { return settings_.pitch; }
    void SetPitch(float pitch);  // above 0; throws std::invalid_argument otherwise
    bool Loop() const { return settings_.loop; }
    void SetLoop(bool loop);

    // Plays the clip from the position given by SetTime since the source last played (else from
    // the start); a source that is already playing starts over from the start. Throws
    // std::logic_error if there is no clip.
    void Play();
    // Ends the sound; the next Play starts from the beginning.
    void Stop();
    bool IsPlaying() const;

    // Play position in seconds into the clip: where the sound is while it plays, otherwise where
    // the next Play will start.
    double Time() const;
    // Moves the play position, clamped to 0 … the clip's duration; on a playing non-looping
    // source, the clip's end stops it.
    void SetTime(double seconds);

    void OnDisable() override { Stop(); }

private:
    AudioDevice* device_;
    std::weak_ptr<const void> deviceLife_;
    std::shared_ptr<const AudioClip> clip_;
    VoiceSettings settings_;
    AudioDevice::VoiceId voice_ = 0;  // 0 while nothing plays
    double startTime_ = 0.0;          // seconds into the clip at which the next Play starts
};

}  // namespace engine
