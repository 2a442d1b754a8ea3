/*
 * Plays the game's sounds, particle effects and vibrations on request, through handles and
 * templates filled in beforehand; a handle whose target is gone is skipped quietly. Music runs as
 * a loop of its own: Init picks a track, PlayBGM starts it, and WatchTrack calls PlayBGM again
 * when it ends. Merges form chains: PlayCompose compares the time since the last merge with
 * composeInterval and steps through sounds and effects, or starts over. One-shot effects all go
 * through SpawnEffect, vibrations through Buzz.
 */
#include "game/effects/effect_manager.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/common/tool_routines.h"
#include "game/effects/merge_moments.h"

namespace game {
namespace {

// Absent sounds and objects are silent or invisible rather than fatal.
void Play(const EffectManager::Audio& audio) {
    if (engine::AudioSource* source = audio.Get()) {
        source->Play();
    }
}

// A source that no longer exists counts as not playing, so WatchTrack moves on to the next track
// instead of waiting for it.
bool IsPlaying(const EffectManager::Audio& audio) {
    const engine::AudioSource* source = audio.Get();
    return source != nullptr && source->IsPlaying();
}

void Show(const engine::Handle<engine::Node>& node, bool shown) {
    if (engine::Node* object = node.Get()) {
        object->SetActive(shown);
    }
}

// The drag sound's playback speed at a pull (0 … 1): from a slack low hum to a taut whine, an
// octave and a half apart.
float TensionPitch(float normalForce) {
    // A slack pull gives 0.75, half a pull 1.5 and a full one 2.25, three times the lowest speed.
    // The clamp holds pulls outside 0 to 1 at these ends.
    return 0.75f + 1.5f * std::clamp(normalForce, 0.0f, 1.0f);
}

}  // namespace

float EffectManager::Now() const {
    return static_cast<float>(scene().RealTime());
}

// Needs at least one music track. The draw's upper end has to be exclusive, since PlayBGM looks
// the index up with at(), which throws for an index equal to the size.
void EffectManager::Init() {
    bgmIdx = scene().random().Range(0, static_cast<int>(bgms.size()));
    PlayBGM();
}

void EffectManager::PlayBGM() {
    for (const Audio& track : bgms) {
        if (engine::AudioSource* source = track.Get()) {
            source->Stop();
        }
    }
    const Audio track = bgms.at(static_cast<std::size_t>(bgmIdx));
    Play(track);
    // Moved on before the track ends, so the next call plays the following one: with three tracks,
    // 2 wraps to 0.
    bgmIdx = (bgmIdx + 1) % static_cast<int>(bgms.size());
    StartRoutine(WatchTrack(track));
}

// The handle is taken by value because a coroutine keeps its own copy of such a parameter; a
// reference to PlayBGM's local would dangle after the first wait.
engine::Routine EffectManager::WatchTrack(Audio track) {
    // Checking from the next frame on keeps a track that cannot play (no clip, no sound card)
    // from starting the next one within the same call, over and over.
    do {
        co_await engine::NextFrame{};
    } while (IsPlaying(track));
    PlayBGM();
}

// Within a chain, sounds and effects wrap separately: with seven sounds and four effects, the
// eighth merge plays sound 0 with effect 3. Both lists must have entries, as their sizes are
// divisors.
void EffectManager::PlayCompose(glm::vec3 pos) {
    composeAudioCount = (composeAudioCount + 1) % static_cast<int>(composeAudios.size());
    composeEffectCount = (composeEffectCount + 1) % static_cast<int>(composeTemplates.size());
    const float now = Now();
    // A gap of exactly composeInterval still continues the chain.
    const bool continues = !(now - composeTime > composeInterval);
    if (!continues) {
        composeAudioCount = 0;
        composeEffectCount = 0;
    }
    // Before ChainPitch, which needs the step that includes this merge.
    combo.Merge(continues);
    const Audio& chime = composeAudios[static_cast<std::size_t>(composeAudioCount)];
    if (engine::AudioSource* source = chime.Get()) {
        source->SetPitch(ChainPitch(combo.Step(), static_cast<int>(composeAudios.size())));
        source->Play();
    }
    SpawnEffect(composeTemplates[static_cast<std::size_t>(composeEffectCount)], pos);
    // Set at every merge, so the interval runs from one merge to the next and a chain can last as
    // long as merges keep coming.
    composeTime = now;
}

void EffectManager::PlayCompose(glm::vec3 pos, const MergeMade& made) {
    // Comes first because it updates the combo whose count is passed to the moments below.
    PlayCompose(pos);
    if (made.levelBest) {
        Play(bestAudio);
        Buzz({35, 50, 60});
    } else {
        // Grade 0 gives 18 and grade 6 gives 42; from grade 7 on (46) the cap of 45 holds.
        Buzz({std::min(18 + 4 * made.grade, 45)});
    }
    if (MergeMoments* moment = moments.Get()) {
        moment->Play(pos, made, combo.Count());
    }
}

void EffectManager::SetReducedMotion(bool reduced) {
    reducedMotion_ = reduced;
    if (MergeMoments* moment = moments.Get()) {
        moment->SetReducedMotion(reduced);
    }
}

void EffectManager::PlayVehicleExplosion(glm::vec3 pos) {
    SpawnEffect(vehicleExplosionTemplate, pos);
}

void EffectManager::PlayGoldExplosion(glm::vec3 pos) {
    SpawnEffect(goldExplosionTemplate, pos);
    Play(goldAudio);
}

void EffectManager::SpawnEffect(const engine::NodeTemplate& effect, glm::vec3 pos) {
    engine::Node& copy = effect.Instantiate(scene().Root());
    // The copy's own position is the template's offset: played at (2, 0, 1) with an offset of (0,
    // 0.5, 0), it lands at (2, 0.5, 1). The offset itself is not turned.
    copy.SetLocalPosition(pos + copy.LocalPosition());
    copy.SetLocalRotation(node().WorldRotation());
    for (engine::AudioSource* sound : copy.GetBehavioursInChildren<engine::AudioSource>(true)) {
        // Scales the volume set by the template, so the balance between effects is kept.
        sound->SetVolume(sound->Volume() * effectSoundShare);
    }
}

void EffectManager::PlayDrag(glm::vec3 pos, glm::quat rot, float normalForce) {
    if (engine::AudioSource* tension = dragAudio.Get()) {
        tension->SetPitch(TensionPitch(normalForce));
    }
    // Measured from dragForce, which stays put while the pull changes little, so small changes add
    // up. With an interval of 0.2 and dragForce at 0.5, a pull of 0.6 only moves the smoke, but
    // 0.71 restarts the sound from dragPlayReduce and becomes the new reference. A large drop only
    // resets the reference.
    const float d = normalForce - dragForce;
    if (d > dragPlayInterval) {
        if (engine::AudioSource* source = dragAudio.Get()) {
            source->SetTime(dragPlayReduce);
        }
        dragForce = normalForce;
    } else if (d < -dragPlayInterval) {
        dragForce = normalForce;
    } else if (engine::Node* cloud = smoke.Get()) {
        cloud->SetActive(true);
        cloud->SetWorldPosition(pos);
        cloud->SetWorldRotation(rot);
    }
}

void EffectManager::StopDrag() {
    Show(smoke, false);
}

void EffectManager::PlayShoot() {
    Play(shootAudio);
    Play(snapAudio);
    Buzz({12});
}

void EffectManager::Buzz(std::initializer_list<int> pattern) {
    if (vibration != nullptr && vibrationOn_) {
        vibration->Vibrate(pattern);
    }
}

void EffectManager::PlayOverloadTick(float pitch) {
    if (engine::AudioSource* tick = tickAudio.Get()) {
        tick->Stop();
        tick->SetPitch(pitch);
        tick->Play();
    }
}

void EffectManager::PlayCollide() {
    const float now = Now();
    // collideTime moves only when the sound plays, so a steady run of hits is still heard once per
    // interval; an interval of 0 lets every hit through.
    if (now - collideTime >= collideInterval) {
        Play(collidedAudio);
        collideTime = now;
    }
}

void EffectManager::PlayGet() {
    Play(getAudio);
}

void EffectManager::PlayWin() {
    Play(winAudio);
    Buzz({40, 60, 40, 60, 90});
    // The handle is looked up when the wait ends, not now.
    Tool::Wait(*this, winPlayDelay, [this] { Play(winGoldAudio); });
}

void EffectManager::PlayFail() {
    Play(failAudio);
}

void EffectManager::PlayStar(int index) {
    if (!starAudios.empty()) {
        const auto last = starAudios.size() - 1;
        // With three sounds, -1 plays the first and 5 the last. The lower limit is applied before
        // the cast, which would turn a negative index into a huge one and pick the last sound.
        Play(starAudios[std::min(static_cast<std::size_t>(std::max(index, 0)), last)]);
    }
}

void EffectManager::PlayClick() {
    if (engine::AudioSource* source = clickAudio.Get()) {
        // Stopped first: a source that is still playing would start over from its beginning.
        source->Stop();
        source->SetTime(clickPlayTime);
        source->Play();
    }
}

void EffectManager::PlayLevelStart() {
    Play(levelStartAudio);
}

void EffectManager::ShowWin(bool isPlay) {
    Show(winEffect, isPlay);
}

void EffectManager::ShowFail(bool isPlay) {
    Show(failEffect, isPlay);
}

}  // namespace game
