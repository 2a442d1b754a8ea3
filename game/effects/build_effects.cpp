/*
 * Turns scene data values and a synthesised sound bank into the effect manager's node: sound
 * sources and hidden looping effects become its children, while one-shot effects become templates
 * that are copied when played. Values are read with a fallback, so an empty "effects" object still
 * gives a full set. The private helpers each fill some of the manager's handles, lists or
 * templates, and BuildEffects runs them in turn. BuildMergeMomentsView has to come after
 * BuildEffects, because it attaches the camera shake and the words to the MergeMoments made there.
 * BuildCameraManager stands apart and needs only the main camera.
 */
#include "game/effects/build_effects.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/euler_angles.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/rendering/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/audio/sound_bank.h"
#include "game/camera/camera_manager.h"
#include "game/effects/auto_destroy.h"
#include "game/effects/camera_shake.h"
#include "game/effects/effect_manager.h"
#include "game/effects/floating_text.h"
#include "game/effects/merge_moments.h"
#include "game/effects/particle_values.h"
#include "game/effects/play_on_show.h"

namespace game {
namespace {

constexpr float LONGEST_INTERVAL = 3600.0f;  // seconds; anything longer is a slip in the data

// A sound of its own that an effect plays once it appears.
struct EffectSound {
    // Left empty, the effect is silent: EffectTemplate then adds neither an audio source nor a
    // PlayOnShow.
    ClipPtr clip;
    float volume = 1.0f;
};

// Base values for a one-shot effect: with a rate of 0, all its particles come from the single
// burst. The loop flag is not touched here, whereas Stream sets it; a template built on looping
// settings would not stop by itself, and AutoDestroy waits for the stop before it removes the
// copy.
engine::ParticleSettings Burst(int burst, engine::FloatRange speed, engine::FloatRange size,
                               engine::FloatRange lifetime, glm::vec4 colour, glm::vec3 gravity) {
    engine::ParticleSettings settings;
    settings.duration = 0.1f;
    settings.rate = 0.0f;
    settings.burst = burst;
    settings.startSpeed = speed;
    settings.startSize = size;
    settings.startLifetime = lifetime;
    settings.spread = 180.0f;
    settings.colour = colour;
    settings.gravity = gravity;
    return settings;
}

// Base values for an effect that runs for as long as it is shown. Since it loops, nothing here
// ends it; its users are kept as hidden objects and switched on and off instead of being copied
// and destroyed.
engine::ParticleSettings Stream(float rate, engine::FloatRange speed, engine::FloatRange size,
                                engine::FloatRange lifetime, float spread, glm::vec4 colour,
                                glm::vec3 gravity) {
    engine::ParticleSettings settings;
    settings.loop = true;
    settings.rate = rate;
    settings.startSpeed = speed;
    settings.startSize = size;
    settings.startLifetime = lifetime;
    settings.spread = spread;
    settings.colour = colour;
    settings.gravity = gravity;
    return settings;
}

// The merge effects grow and change colour along the sequence.
std::vector<engine::ParticleSettings> DefaultComposeEffects() {
    // The number of colours also sets the number of default merge effects, so a fifth colour adds
    // a fifth step.
    const std::vector<glm::vec4> colours{{0.6f, 0.85f, 1.0f, 1.0f},
                                         {0.5f, 1.0f, 0.6f, 1.0f},
                                         {1.0f, 0.9f, 0.35f, 1.0f},
                                         {1.0f, 0.5f, 0.9f, 1.0f}};
    std::vector<engine::ParticleSettings> effects;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const float step = static_cast<float>(i);
        // The first effect has 20 particles with speeds 2 to 4 and sizes 0.15 to 0.3; the fourth
        // (i = 3) has 20 + 8 * 3 = 44, with speeds 5 to 7 and sizes 0.15 to 0.45. Only the upper
        // size grows, so later bursts mix small and large particles.
        effects.push_back(Burst(20 + 8 * static_cast<int>(i), {2.0f + step, 4.0f + step},
                                {0.15f, 0.3f + 0.05f * step}, {0.4f, 0.8f}, colours[i],
                                {0.0f, -3.0f, 0.0f}));
    }
    return effects;
}

// A one-shot effect template: at its node's own position (an offset from where it is played),
// a particle burst drawing from the effects' generator, optionally a sound, and the AutoDestroy
// that removes it when done.
engine::NodeTemplate EffectTemplate(EffectManager& manager, std::string name,
                                    const SceneValues& values,
                                    const engine::ParticleSettings& fallback,
                                    glm::vec3 fallbackPosition, engine::AudioDevice& audio,
                                    EffectSound sound = {}) {
    // The data is read once, here, and not when a copy is made. A bad value therefore shows up
    // while the scene is built, and the template does not depend on the scene data staying in
    // memory.
    const engine::ParticleSettings settings = ReadParticleSettings(values, fallback);
    const glm::vec3 position = values.Vec3("position", fallbackPosition);
    // A pointer into the manager, kept by the template and given to the particle system of each
    // copy. The manager must outlive both.
    engine::Random* looks = &manager.looks;
    return engine::NodeTemplate(
        std::move(name), [settings, position, &audio, sound, looks](engine::Node& root) {
            // SpawnEffect reads this position back as an offset and adds the point of play to it,
            // so it must be set while the copy is being built.
            root.SetLocalPosition(position);
            auto& particles = root.AddBehaviour<engine::ParticleSystem>(settings);
            particles.SetRandom(looks);
            root.AddBehaviour<AutoDestroy>().particleSystem = engine::HandleTo(particles);
            if (sound.clip) {
                auto& source = root.AddBehaviour<engine::AudioSource>(audio, sound.clip);
                source.SetVolume(sound.volume);
                root.AddBehaviour<PlayOnShow>().audio = engine::HandleTo(source);
            }
        });
}

// A looping effect object below the manager, drawing from the effects' generator, hidden until
// the game shows it.
engine::Node& EffectObject(EffectManager& manager, std::string name, const SceneValues& values,
                           const engine::ParticleSettings& fallback, glm::vec3 fallbackPosition) {
    // As a child of the manager's node the object moves and turns with it, unlike the one-shot
    // copies, which are placed under the scene's root.
    engine::Node& object = manager.node().CreateChild(std::move(name));
    object.SetLocalPosition(values.Vec3("position", fallbackPosition));
    object.AddBehaviour<engine::ParticleSystem>(ReadParticleSettings(values, fallback))
        .SetRandom(&manager.looks);
    object.SetActive(false);
    return object;
}

// Bundles what the sounds have in common, so that AddSounds gives only name, clip and volume for
// each. It stores references, including one to the volumes, and is meant to live no longer than
// the BuildEffects call that makes it.
class SoundSources {
public:
    SoundSources(engine::Node& parent, engine::AudioDevice& audio, const SceneValues& volumes)
        : parent_(parent), audio_(audio), volumes_(volumes) {}

    // A source of the clip on a child node named `name`; its volume from volumes[volumeKey].
    EffectManager::Audio Add(const std::string& name, ClipPtr clip, const std::string& volumeKey,
                             float fallbackVolume) {
        engine::Node& node = parent_.CreateChild(name);
        auto& source = node.AddBehaviour<engine::AudioSource>(audio_, std::move(clip));
        source.SetVolume(Volume(volumeKey, fallbackVolume));
        return engine::HandleTo(source);
    }
    // Also used directly for the drag and explosion sounds, whose sources are not made by Add but
    // sit on the smoke and on the explosion's copies. Their volumes still come from the same
    // "volumes" object and the same 0 to 1 range.
    float Volume(const std::string& key, float fallback) const {
        return volumes_.Float(key, fallback, 0.0f, 1.0f);
    }

private:
    engine::Node& parent_;
    engine::AudioDevice& audio_;
    const SceneValues& volumes_;
};

// The manager's present value serves as the fallback, so an absent key leaves its default as it
// is. This relies on running before anything else changes these fields.
void ReadTuning(EffectManager& manager, const SceneValues& effects) {
    manager.collideInterval =
        effects.Float("collideInterval", manager.collideInterval, 0.0f, LONGEST_INTERVAL);
    manager.composeInterval =
        effects.Float("composeInterval", manager.composeInterval, 0.0f, LONGEST_INTERVAL);
    manager.dragPlayReduce =
        effects.Float("dragPlayReduce", manager.dragPlayReduce, 0.0f, LONGEST_INTERVAL);
    manager.dragPlayInterval =
        effects.Float("dragPlayInterval", manager.dragPlayInterval, 0.0f, LONGEST_INTERVAL);
    manager.clickPlayTime =
        effects.Float("clickPlayTime", manager.clickPlayTime, 0.0f, LONGEST_INTERVAL);
    manager.winPlayDelay =
        effects.Float("winPlayDelay", manager.winPlayDelay, 0.0f, LONGEST_INTERVAL);
}

// The lists keep the bank's order, and that order carries meaning: PlayCompose steps through
// composeAudios by index, PlayStar picks from starAudios by index, and PlayBGM goes round bgms.
// Sounds of one list share a volume key, so "music" sets the level of all tracks together.
void AddSounds(EffectManager& manager, SoundSources& sources, const SoundBank& bank) {
    for (std::size_t i = 0; i < bank.bgms.size(); ++i) {
        manager.bgms.push_back(sources.Add("bgm" + std::to_string(i), bank.bgms[i], "music", 0.3f));
    }
    for (std::size_t i = 0; i < bank.composes.size(); ++i) {
        manager.composeAudios.push_back(
            sources.Add("composeAudio" + std::to_string(i), bank.composes[i], "compose", 0.8f));
    }
    manager.collidedAudio = sources.Add("collidedAudio", bank.collided, "collided", 0.6f);
    manager.shootAudio = sources.Add("shootAudio", bank.shoot, "shoot", 0.7f);
    manager.clickAudio = sources.Add("clickAudio", bank.click, "click", 0.6f);
    manager.goldAudio = sources.Add("goldAudio", bank.gold, "gold", 0.8f);
    manager.getAudio = sources.Add("getAudio", bank.get, "get", 0.8f);
    manager.winAudio = sources.Add("winAudio", bank.win, "win", 0.9f);
    manager.winGoldAudio = sources.Add("winGoldAudio", bank.winGold, "winGold", 0.8f);
    manager.failAudio = sources.Add("failAudio", bank.fail, "fail", 0.8f);
    manager.levelStartAudio = sources.Add("levelStartAudio", bank.levelStart, "levelStart", 0.8f);
    manager.bestAudio = sources.Add("bestAudio", bank.best, "best", 0.8f);
    manager.snapAudio = sources.Add("snapAudio", bank.snap, "snap", 0.7f);
    manager.tickAudio = sources.Add("tickAudio", bank.tick, "tick", 0.6f);
    for (std::size_t i = 0; i < bank.stars.size(); ++i) {
        manager.starAudios.push_back(
            sources.Add("starAudio" + std::to_string(i), bank.stars[i], "star", 0.8f));
    }
}

// The smoke that follows the pull; it carries the drag sound, which plays while it shows.
void AddSmoke(EffectManager& manager, engine::AudioDevice& audio, const SceneValues& effects,
              const SoundBank& bank, float volume) {
    // The positive y gravity makes the smoke drift upwards, where the bursts in this code fall.
    // Its starting position hardly matters, since PlayDrag moves it to the pull each time it shows
    // it.
    engine::Node& smoke =
        EffectObject(manager, "smoke", effects.Child("smoke"),
                     Stream(30.0f, {0.3f, 0.8f}, {0.3f, 0.6f}, {0.4f, 0.8f}, 35.0f,
                            {0.85f, 0.85f, 0.85f, 0.6f}, {0.0f, 0.8f, 0.0f}),
                     glm::vec3(0.0f));
    auto& dragAudio = smoke.AddBehaviour<engine::AudioSource>(audio, bank.drag);
    dragAudio.SetVolume(volume);
    // Showing the smoke is what starts the drag sound; PlayDrag changes its pitch and position in
    // the clip but does not call Play. Without this behaviour the pull would be silent.
    smoke.AddBehaviour<PlayOnShow>().audio = engine::HandleTo(dragAudio);
    manager.smoke = engine::HandleTo(smoke);
    manager.dragAudio = engine::HandleTo(dragAudio);
}

// Fills the manager's own template members and registers the same templates in the library under
// their names. The gold explosion is given no sound here because PlayGoldExplosion plays
// goldAudio, while the vehicle explosion carries its own on each copy.
void AddTemplates(EffectManager& manager, engine::AudioDevice& audio,
                  engine::TemplateLibrary& templates, const SceneValues& effects,
                  const SoundBank& bank, float explosionVolume) {
    manager.vehicleExplosionTemplate = EffectTemplate(
        manager, "effects.vehicleExplosion", effects.Child("vehicleExplosion"),
        Burst(40, {3.0f, 7.0f}, {0.25f, 0.5f}, {0.6f, 1.0f}, {1.0f, 0.55f, 0.15f, 1.0f},
              {0.0f, -6.0f, 0.0f}),
        {0.0f, 0.5f, 0.0f}, audio, EffectSound{bank.vehicleExplosion, explosionVolume});
    manager.goldExplosionTemplate =
        EffectTemplate(manager, "effects.goldExplosion", effects.Child("goldExplosion"),
                       Burst(30, {2.0f, 5.0f}, {0.12f, 0.25f}, {0.4f, 0.8f},
                             {1.0f, 0.84f, 0.2f, 1.0f}, {0.0f, -4.0f, 0.0f}),
                       {0.0f, 0.6f, 0.0f}, audio);
    templates.Add(manager.vehicleExplosionTemplate);
    templates.Add(manager.goldExplosionTemplate);

    const std::vector<engine::ParticleSettings> defaults = DefaultComposeEffects();
    const std::vector<SceneValues> given = effects.Objects("compose");
    // A "compose" list in the data sets the count by itself and is not padded from the defaults:
    // two entries give two effects. An absent or empty list gives the four defaults, so
    // composeTemplates does not end up empty, which PlayCompose needs for its remainder.
    const std::size_t count = given.empty() ? defaults.size() : given.size();
    const nlohmann::json noValues = nlohmann::json::object();
    // An empty object to read from when the data has no list: every lookup then falls back to the
    // default settings.
    const SceneValues none(noValues, "defaults", effects.KeyPath("compose"));
    // Entry i falls back to default i, and entries past the end to the last default. With six
    // entries given, entries 4 and 5 both take what they leave out from default 3.
    for (std::size_t i = 0; i < count; ++i) {
        manager.composeTemplates.push_back(EffectTemplate(
            manager, "effects.compose" + std::to_string(i), given.empty() ? none : given[i],
            defaults[std::min(i, defaults.size() - 1)], {0.0f, 0.5f, 0.0f}, audio));
        templates.Add(manager.composeTemplates.back());
    }
}

// The merges' moments, and the one particle system their bursts share: bursts all over the board
// cost no more to draw than one.
void AddMergeMoments(EffectManager& manager, const SceneValues& burst) {
    // A burst of 0, a rate of 0 and no play on start: left at these values, the system emits
    // nothing of its own accord. White is the neutral start colour.
    engine::ParticleSettings fallback =
        Burst(0, {3.0f, 6.0f}, {0.2f, 0.4f}, {0.45f, 0.85f}, glm::vec4(1.0f), {0.0f, -5.0f, 0.0f});
    fallback.playOnStart = false;
    // One cap for all merges together, since they share the system.
    fallback.maxParticles = 600;
    engine::Node& node = manager.node().CreateChild("mergeBurst");
    auto& particles =
        node.AddBehaviour<engine::ParticleSystem>(ReadParticleSettings(burst, fallback));
    auto& moments = manager.node().AddBehaviour<MergeMoments>();
    moments.burst = engine::HandleTo(particles);
    // BuildMergeMomentsView and the manager's own merge calls reach the moments through this
    // handle.
    manager.moments = engine::HandleTo(moments);
}

// A word of the merges' moments on the canvas, hidden until shown.
engine::Handle<FloatingText> AddFloatingText(engine::Node& canvas, const std::string& name,
                                             float fontSize, glm::vec4 colour, float lift,
                                             const engine::Camera& mainCamera,
                                             const engine::Camera& uiCamera) {
    engine::Node& node = canvas.CreateChild(name);
    auto& rect = node.AddBehaviour<engine::RectTransform>();
    // The box is 1.4 times the font size high, which leaves room above and below the letters: 50.4
    // for the combo's 36, 56 for the best grade's 40.
    rect.SetSizeDelta({440.0f, fontSize * 1.4f});
    auto& text = node.AddBehaviour<engine::Text>();
    text.fontSize = fontSize;
    auto& floating = node.AddBehaviour<FloatingText>(text, mainCamera, uiCamera);
    floating.colour = colour;
    floating.lift = lift;
    node.SetActive(false);
    return engine::HandleTo(floating);
}

}  // namespace

// Needs BuildEffects to have run on this manager. If the moments are gone, nothing is added to the
// camera or the canvas.
void BuildMergeMomentsView(EffectManager& effects, engine::Camera& mainCamera,
                           const engine::Camera& uiCamera, engine::Node& canvas) {
    MergeMoments* moments = effects.moments.Get();
    if (moments == nullptr) {
        return;
    }
    auto& shake = mainCamera.node().AddBehaviour<CameraShake>();
    shake.camera = engine::HandleTo(mainCamera);
    moments->shake = engine::HandleTo(shake);
    moments->comboText = AddFloatingText(canvas, "comboText", 36.0f, {1.0f, 0.93f, 0.45f, 1.0f},
                                         70.0f, mainCamera, uiCamera);
    moments->bestText = AddFloatingText(canvas, "bestText", 40.0f, {1.0f, 1.0f, 1.0f, 1.0f}, 130.0f,
                                        mainCamera, uiCamera);
    // Must come last. Reduced motion may have been chosen before the shake existed, and a new
    // CameraShake starts with it off, so the manager's setting is handed on again once the parts
    // are linked.
    moments->SetReducedMotion(effects.ReducedMotion());
}

EffectManager& BuildEffects(SceneContext& ctx) {
    EffectManager& effects =
        BuildEffects(ctx.scene, ctx.audio, ctx.templates, ctx.data.Child("effects"));
    // Publishes the manager only once it is completely built, so code that finds it through the
    // services also finds its sounds and templates.
    ctx.services.effects = &effects;
    return effects;
}

// The order matters in places: the bank has to exist before the sounds, smoke and templates that
// take clips from it, and the manager before everything that hangs on its node.
EffectManager& BuildEffects(engine::Scene& scene, engine::AudioDevice& audio,
                            engine::TemplateLibrary& templates, const SceneValues& effects) {
    engine::Node& node = scene.CreateNode("EffectManager");
    // Merge and explosion effects take this turn.
    node.SetLocalRotation(engine::QuatFromEulerDegrees(effects.Vec3("rotation", glm::vec3(0.0f))));
    EffectManager& manager = node.AddBehaviour<EffectManager>();
    ReadTuning(manager, effects);

    // At least one merge sound is asked for, because PlayCompose takes a remainder by the number
    // of merge sounds and would divide by zero with none.
    const SoundBank bank =
        SynthesiseSoundBank(effects.Int("composeSounds", 7, 1, 21), 0x50D, audio.SynthesisWorker());
    // Kept in a named local because SoundSources holds only a reference to it; a temporary passed
    // straight in would be gone by the first Add.
    const SceneValues volumes = effects.Child("volumes");
    SoundSources sources(node, audio, volumes);
    AddSounds(manager, sources, bank);
    AddSmoke(manager, audio, effects, bank, sources.Volume("drag", 0.5f));
    AddTemplates(manager, audio, templates, effects, bank,
                 sources.Volume("vehicleExplosion", 0.8f));
    AddMergeMoments(manager, effects.Child("mergeBurst"));

    // Both result effects start hidden; ShowWin and ShowFail switch them. They loop, so they run
    // until they are hidden again.
    manager.winEffect =
        engine::HandleTo(EffectObject(manager, "winEffect", effects.Child("winEffect"),
                                      Stream(60.0f, {4.0f, 7.0f}, {0.1f, 0.2f}, {1.5f, 2.5f}, 30.0f,
                                             {1.0f, 0.9f, 0.3f, 1.0f}, {0.0f, -5.0f, 0.0f}),
                                      {0.0f, 1.0f, 6.0f}));
    manager.failEffect =
        engine::HandleTo(EffectObject(manager, "failEffect", effects.Child("failEffect"),
                                      Stream(25.0f, {0.5f, 1.0f}, {0.2f, 0.4f}, {1.0f, 2.0f}, 60.0f,
                                             {0.4f, 0.45f, 0.55f, 0.8f}, {0.0f, -1.0f, 0.0f}),
                                      {0.0f, 1.0f, 6.0f}));
    return manager;
}

CameraManager& BuildCameraManager(engine::Camera& mainCamera, const SceneValues& camera) {
    CameraManager& manager = mainCamera.node().AddBehaviour<CameraManager>();
    manager.camera = engine::HandleTo(mainCamera);
    manager.speed = camera.Float("speed", manager.speed, 0.0f, 1000.0f);
    // The fallback is the camera's own field of view twice, which makes both ends of the range
    // equal, so the view has nothing to move between.
    const glm::vec2 range =
        camera.Vec2("viewRange", glm::vec2(mainCamera.fieldOfView, mainCamera.fieldOfView));
    for (float degrees : {range.x, range.y}) {
        // Written as a negated test so that a NaN is refused too, along with 0 and 180 themselves.
        // Each value is checked alone; their order is free, so a range of 60 to 40 passes.
        if (!(degrees > 0.0f && degrees < 180.0f)) {
            camera.Fail("viewRange", "two fields of view in degrees, each above 0 and below 180",
                        camera.Find("viewRange"));
        }
    }
    manager.viewRange = range;
    return manager;
}

}  // namespace game
