#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/float_property_target.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine {

class Node;

// Plays named clips on its node and the nodes below it, one clip at a time. The playing clip
// advances by the scene's frame time in Update and writes its curves' values to the properties;
// properties that no channel drives keep their values. A clip that does not loop stops once its
// time reaches its length, leaving the values of its end. While the node is inactive the clip
// does not advance.
class ClipPlayer : public Behaviour {
public:
    ClipPlayer() = default;
    explicit ClipPlayer(std::vector<std::shared_ptr<const Clip>> clips);

    // Adds a clip, replacing one of the same name. Clips are shared, never copied.
    void AddClip(std::shared_ptr<const Clip> clip);
    void AddClip(Clip clip) { AddClip(std::make_shared<const Clip>(std::move(clip))); }
    // The clip of that name, or nullptr.
    const Clip* FindClip(const std::string& name) const;
    std::vector<std::string> ClipNames() const;

    // Stops whatever plays and plays the clip from its start, applying its values at time 0 at
    // once. Throws std::invalid_argument for a name the player has no clip for, and for a channel
    // whose node or float property does not exist.
    void Play(const std::string& name);
    // Stops every clip; the properties keep their current values.
    void Stop();
    // Leaves the values of the playing clip's end at once and stops, as playing it out would (a
    // looping clip has no end: it stops where it is). Nothing when no clip plays.
    void Finish();
    bool IsPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(const std::string& name) const;
    // Seconds of frame time into the playing clip; 0 when none plays.
    float Time() const { return time_; }

    // A clip to play from its start whenever the node is shown (empty: none), as an entrance
    // that the code need not start.
    std::string playOnEnable;

    void Update() override;
    void OnEnable() override;

private:
    // Where one channel of the playing clip writes.
    struct Binding {
        const ClipChannel* channel;
        Handle<Node> node;
        FloatPropertyTarget* target = nullptr;  // for float channels
        std::weak_ptr<const void> targetLife;
    };

    Binding Bind(const Clip& clip, const ClipChannel& channel) const;
    void Apply(float time);

    std::vector<std::shared_ptr<const Clip>> clips_;
    std::shared_ptr<const Clip> playing_;
    std::vector<Binding> bindings_;
    float time_ = 0.0f;
};

}  // namespace engine
