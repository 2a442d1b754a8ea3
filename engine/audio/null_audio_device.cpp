/*
 * Simulates playback by arithmetic on a clock, without touching any samples. Each voice stores an
 * anchor, a pair of real time and clip position, from which its present position is worked out on
 * demand; Seek and Change move the anchor. A voice that has run out stays in the list until
 * Position or Change finds it finished, or Stop removes it.
 */
#include "engine/audio/null_audio_device.h"

#include <algorithm>
#include <cmath>

namespace engine {

NullAudioDevice::NullAudioDevice(std::function<double()> realTime)
    : realTime_(std::move(realTime)) {}

AudioDevice::VoiceId NullAudioDevice::Play(std::shared_ptr<const AudioClip> clip,
                                           const VoiceSettings& settings, double position) {
    const VoiceId id = nextId_++;
    // Must come before the next line, which moves the clip away. The clip must not be null, as its
    // name is read here.
    ++playCounts_[clip->Name()];
    voices_.emplace_back(id, Voice{std::move(clip), settings, realTime_(), position});
    return id;
}

int NullAudioDevice::PlayCount(const std::string& clipName) const {
    const auto found = playCounts_.find(clipName);
    return found == playCounts_.end() ? 0 : found->second;
}

std::vector<std::pair<AudioDevice::VoiceId, NullAudioDevice::Voice>>::iterator
NullAudioDevice::Find(VoiceId voice) {
    return std::find_if(voices_.begin(), voices_.end(),
                        [voice](const auto& entry) { return entry.first == voice; });
}

void NullAudioDevice::Erase(std::vector<std::pair<VoiceId, Voice>>::iterator voice) {
    // Fills the gap with the last voice instead of shifting the rest, so the order of voices is
    // not kept. The test avoids moving the last voice onto itself.
    if (voice != voices_.end() - 1) {
        *voice = std::move(voices_.back());
    }
    voices_.pop_back();
}

void NullAudioDevice::Stop(VoiceId voice) {
    const auto found = Find(voice);
    if (found != voices_.end()) {
        Erase(found);
    }
}

std::optional<double> NullAudioDevice::PositionNow(const Voice& voice, double now) const {
    const double duration = voice.clip->Duration();
    // Anchored at 1 s with pitch 2, a voice is at 7 s after 3 s of real time. If its clip lasts 5
    // s, a looping voice reports 2 and any other has finished.
    const double position = voice.anchorPosition + (now - voice.anchorRealTime) *
                                                       static_cast<double>(voice.settings.pitch);
    if (voice.settings.loop) {
        return duration > 0.0 ? std::fmod(position, duration) : 0.0;
    }
    if (position >= duration) {
        return std::nullopt;
    }
    return position;
}

std::optional<double> NullAudioDevice::Position(VoiceId voice) {
    const auto found = Find(voice);
    if (found == voices_.end()) {
        return std::nullopt;
    }
    const std::optional<double> position = PositionNow(found->second, realTime_());
    if (!position) {
        Erase(found);
    }
    return position;
}

void NullAudioDevice::Seek(VoiceId voice, double position) {
    const auto found = Find(voice);
    if (found != voices_.end()) {
        found->second.anchorRealTime = realTime_();
        found->second.anchorPosition = position;
    }
}

void NullAudioDevice::Change(VoiceId voice, const VoiceSettings& settings) {
    const auto found = Find(voice);
    if (found == voices_.end()) {
        return;
    }
    // Re-anchor at the current position so that a new pitch applies from now on only.
    const double now = realTime_();
    const std::optional<double> position = PositionNow(found->second, now);
    if (!position) {
        Erase(found);
        return;
    }
    // The position of a looping voice is stored wrapped, so one that stops looping plays just the
    // rest of its current round.
    found->second = Voice{found->second.clip, settings, now, *position};
}

}  // namespace engine
