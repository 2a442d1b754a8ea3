#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

// A device that plays into nothing (headless runs, tests, machines without a sound card). Play
// positions still advance in real time, so whatever waits for a sound to end waits as long as it
// would with a speaker. Positions are worked out from the clock when asked, so nothing needs
// updating per frame.
class NullAudioDevice : public AudioDevice {
public:
    // `realTime` gives seconds of real time; usually the scene's or the app's clock.
    explicit NullAudioDevice(std::function<double()> realTime);

    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                 double position) override;
    void Stop(VoiceId voice) override;
    std::optional<double> Position(VoiceId voice) override;
    void Seek(VoiceId voice, double position) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;
    // Clips are only timed here: their samples are never needed.
    OneWorker* SynthesisWorker() override { return nullptr; }

    // Voices not yet finished (finished ones are dropped when next looked at).
    std::size_t VoiceCount() const { return voices_.size(); }
    // How often a clip of that name was started, so that a headless run can tell what was heard.
    int PlayCount(const std::string& clipName) const;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double anchorRealTime;  // real time at which the voice was at anchorPosition
        double anchorPosition;  // seconds into the clip, unwrapped for looping voices
    };
    // Where the voice is now, or nothing if it has played to its end.
    std::optional<double> PositionNow(const Voice& voice, double now) const;

    std::function<double()> realTime_;
    // Few at a time: a list looked through is cheaper than a map, and keeps its storage from
    // one sound to the next.
    std::vector<std::pair<VoiceId, Voice>> voices_;
    std::vector<std::pair<VoiceId, Voice>>::iterator Find(VoiceId voice);
    void Erase(std::vector<std::pair<VoiceId, Voice>>::iterator voice);
    VoiceId nextId_ = 1;
    std::map<std::string, int, std::less<>> playCounts_;
};

}  // namespace engine
