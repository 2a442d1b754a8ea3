#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/platform/vibration.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/node_template.h"
#include "game/effects/merge_combo.h"

namespace game {

class MergeMoments;
struct MergeMade;

// Plays every sound and spawns every particle effect of the game, so that gameplay code only
// says what happened and where. It cycles the music, climbs through the merge sounds and effects
// while merges follow each other quickly, lets the collision sound play at most once per interval
// and follows the pull with the drag sound and smoke. Merges that continue the sequence count up
// a combo whose sounds climb on past the last merge sound (ChainPitch), and each merge has its
// moment (MergeMoments: a burst, a shake, the combo's count). Intervals are in seconds of real
// time, which runs on while the game's own time stands still. Nothing is reset between levels.
//
// Every audio source, effect object and template is set by the builder; bgms, composeAudios
// and composeTemplates each need at least one entry.
class EffectManager : public engine::Behaviour {
public:
    using Audio = engine::Handle<engine::AudioSource>;

    // Tuning, from the scene.
    float collideInterval = 1.0f;   // least seconds between two collision sounds
    float composeInterval = 1.0f;   // longest seconds between merges that continue the sequence
    float dragPlayReduce = 0.0f;    // seconds into the drag sound it jumps to on a quick pull
    float dragPlayInterval = 1.0f;  // change of the normalised pull that counts as quick
    float clickPlayTime = 0.0f;     // seconds into the click sound it plays from
    float winPlayDelay = 0.0f;      // seconds between the win sound and the win-gold sound
    // Share (0 … 1) of its template's volume at which a spawned effect's sound plays: the
    // player's sound volume (EffectVolumes).
    float effectSoundShare = 1.0f;

    // Effect objects and templates, from the scene. A template's node keeps the position its
    // recipe gives it as an offset from where the effect is played.
    engine::Handle<engine::Node> winEffect;   // shown while the win or finish result builds up
    engine::Handle<engine::Node> failEffect;  // shown while the fail result builds up
    engine::NodeTemplate vehicleExplosionTemplate;
    engine::NodeTemplate goldExplosionTemplate;
    engine::Handle<engine::Node> smoke;                  // drag smoke
    std::vector<engine::NodeTemplate> composeTemplates;  // in the order of the sequence

    // Sounds, from the scene.
    std::vector<Audio> bgms;           // music tracks; none may loop, the cycle waits for ends
    std::vector<Audio> composeAudios;  // in the order of the sequence
    Audio collidedAudio, dragAudio, shootAudio, clickAudio, goldAudio, getAudio, winAudio,
        winGoldAudio, failAudio, levelStartAudio;
    Audio bestAudio;                // fanfare of the level's best grade so far
    Audio snapAudio;                // the pull let go, over the shot's whoosh
    Audio tickAudio;                // an overload's countdown, pitched up tick by tick
    std::vector<Audio> starAudios;  // one per star a win shows, in order

    // Kept state.
    int bgmIdx = 0;              // the track the next music step plays
    float dragForce = 0.0f;      // pull at which the drag sound last jumped or was re-anchored
    float collideTime = 0.0f;    // real time of the last collision sound
    float composeTime = 0.0f;    // real time of the last merge
    int composeAudioCount = 0;   // position in the merge sound sequence
    int composeEffectCount = 0;  // position in the merge effect sequence
    MergeCombo combo;            // the chain of merges the sequence is in

    // What a merge shows beyond the sequence; may be absent.
    engine::Handle<MergeMoments> moments;
    // The generator the effects' particles draw from. They are for looks alone: how many a pull
    // or a setting (reduced motion) makes must never shift the draws of the game's rules (the
    // next vehicle's grade), or a replayed win would not be the same game.
    engine::Random looks{0x100C5};
    // The device's vibration, set by the app (the web game's); null: none. It must outlive the
    // manager.
    engine::Vibration* vibration = nullptr;

    // Starts the music at a random track (start-up, after the physics layers).
    void Init();
    // Stops all tracks, plays track bgmIdx, moves bgmIdx on and plays the next track when this
    // one ends, endlessly.
    void PlayBGM();

    // A merge at pos (world): the next sound and effect of the merge sequence, or the first ones
    // after a pause longer than composeInterval.
    void PlayCompose(glm::vec3 pos);
    // The same for a merge that made `made`, with its moment; the level's best grade so far
    // sounds its fanfare too.
    void PlayCompose(glm::vec3 pos, const MergeMade& made);
    // One explosion effect at pos (world).
    void PlayVehicleExplosion(glm::vec3 pos);
    // One gold effect at pos (world), then the gold sound.
    void PlayGoldExplosion(glm::vec3 pos);

    // Every frame of a drag: normalForce is the shooter's normalised pull. A quick growth of the
    // pull sends the drag sound back to dragPlayReduce; otherwise the smoke shows at pos, rot.
    // The drag sound's pitch follows the pull: the harder the pull, the higher the tension.
    void PlayDrag(glm::vec3 pos, glm::quat rot, float normalForce);
    // Hides the smoke (release of a drag, shooter reset).
    void StopDrag();
    // The shot: its whoosh, and the snap of the pull let go.
    void PlayShoot();
    // Tick `pitch` (a playback speed) of an overload's countdown.
    void PlayOverloadTick(float pitch);

    // A vehicle's collision; sounds at most once per collideInterval.
    void PlayCollide();
    // The power-received popup.
    void PlayGet();
    // The win sound, and winPlayDelay seconds later the win-gold sound.
    void PlayWin();
    void PlayFail();
    // Star `index` (from 0) of a win appears; the last sound serves any star beyond them.
    void PlayStar(int index);
    // The click sound from clickPlayTime: every press a button takes.
    void PlayClick();
    // A level starts (its goals come in).
    void PlayLevelStart();

    void ShowWin(bool isPlay);
    void ShowFail(bool isPlay);

    // The player's settings. Reduced motion (off by default): no shake of the view, and shorter
    // animations of the effects. Vibration (on by default): a buzz at the release of a shot, a
    // merge (longer for higher grades) and a win, where the device has a motor.
    void SetReducedMotion(bool reduced);
    bool ReducedMotion() const { return reducedMotion_; }
    void SetVibration(bool on) { vibrationOn_ = on; }
    bool VibrationOn() const { return vibrationOn_; }

private:
    // Copies the template to the top of the scene at pos plus the template's own position, turned
    // as this manager's node is, its sounds at effectSoundShare. The copy removes itself
    // (AutoDestroy).
    void SpawnEffect(const engine::NodeTemplate& effect, glm::vec3 pos);
    engine::Routine WatchTrack(Audio track);
    float Now() const;
    void Buzz(std::initializer_list<int> pattern);

    bool reducedMotion_ = false;
    bool vibrationOn_ = true;
};

}  // namespace game
