/*
 * Plays clips as numbered voices and sums them into one output buffer. Play stores a voice with
 * its place in the clip as a fractional sample index, Seek and Change edit it by id, and each Mix
 * call reads on from that place and writes it back. An id whose voice has been stopped or has run
 * out is not an error: Position returns nothing, the other calls do nothing.
 */
#include "engine/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

VoiceMixer::VoiceMixer(int outputRate) : outputRate_(outputRate) {
    if (outputRate <= 0) {
        throw std::invalid_argument("VoiceMixer needs an output rate above 0 samples per second");
    }
}

VoiceMixer::VoiceId VoiceMixer::Play(std::shared_ptr<const AudioClip> clip,
                                     const VoiceSettings& settings, double position) {
    // Seconds become clip samples here, before clip is moved away, so clip must not be null. A
    // start past the end is kept as it is, and the next Mix wraps or drops the voice.
    const double sample = std::max(0.0, position) * clip->SampleRate();
    const VoiceId id = nextId_++;
    voices_.emplace(id, Voice{std::move(clip), settings, sample});
    return id;
}

void VoiceMixer::Stop(VoiceId voice) {
    voices_.erase(voice);
}

std::optional<double> VoiceMixer::Position(VoiceId voice) const {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) {
        return std::nullopt;
    }
    return found->second.sample / found->second.clip->SampleRate();
}

void VoiceMixer::Seek(VoiceId voice, double position) {
    if (const auto found = voices_.find(voice); found != voices_.end()) {
        found->second.sample = std::max(0.0, position) * found->second.clip->SampleRate();
    }
}

void VoiceMixer::Change(VoiceId voice, const VoiceSettings& settings) {
    if (const auto found = voices_.find(voice); found != voices_.end()) {
        found->second.settings = settings;
    }
}

void VoiceMixer::Mix(float* out, int frames, int channels) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels, 0.0f);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        const std::vector<AudioClip::Sample>& samples = voice.clip->Samples();
        const auto length = static_cast<double>(samples.size());
        // Clip samples per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz output steps by
        // 0.5.
        const double step =
            static_cast<double>(voice.settings.pitch) * voice.clip->SampleRate() / outputRate_;
        // An empty clip ends even when looping, since fmod by 0 gives NaN.
        bool finished = length == 0.0;
        for (int f = 0; f < frames && !finished; ++f) {
            if (voice.sample >= length) {
                if (!voice.settings.loop) {
                    finished = true;
                    break;
                }
                // fmod keeps the overshoot, so the loop stays in time: 100.5 in a clip of 100
                // samples goes on at 0.5.
                voice.sample = std::fmod(voice.sample, length);
            }
            const auto i = static_cast<std::size_t>(voice.sample);
            const float t = static_cast<float>(voice.sample - static_cast<double>(i));
            // The last sample blends into the first when looping, so the seam has no jump, and
            // into silence otherwise.
            const AudioClip::Sample next = i + 1 < samples.size() ? samples[i + 1]
                                           : voice.settings.loop  ? samples[0]
                                                                  : 0;
            const float value =
                (AudioClip::Level(samples[i]) * (1.0f - t) + AudioClip::Level(next) * t) *
                voice.settings.volume;
            for (int c = 0; c < channels; ++c) {
                out[static_cast<std::ptrdiff_t>(f) * channels + c] += value;
            }
            voice.sample += step;
        }
        // The loop tests for the end only before a frame, so a voice that passed it on the last
        // frame is caught here.
        if (!voice.settings.loop && voice.sample >= length) {
            finished = true;
        }
        it = finished ? voices_.erase(it) : std::next(it);
    }
    // Clamped after all voices are summed, so 0.8 + 0.7 - 0.6 comes out as 0.9, not cut on the
    // way.
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(frames) * channels; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

}  // namespace engine
