/*
 * Turns the curves of a named clip into positions, scales, rotations and float properties on the
 * player's node and the nodes below it. Play resolves the clip's channels once into bindings;
 * after that Update only moves the time on and has Apply evaluate the curves and write the
 * results. The playing clip, its bindings and the time belong together: Play sets all three and
 * Stop clears them. The bindings point at channels inside the clip, so the shared pointer to the
 * playing clip must be held for as long as they are used.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/animation/euler_angles.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// The child of `parent` with that name, or nullptr.
Node* ChildNamed(const Node& parent, const std::string& name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        if (parent.Child(i).Name() == name) {
            return &parent.Child(i);
        }
    }
    return nullptr;
}

// Components of one node's Euler angles that channels drive this frame.
struct RotationWrite {
    Node* node;
    std::array<float, 3> degrees{};
    std::array<bool, 3> driven{};
};

}  // namespace

ClipPlayer::ClipPlayer(std::vector<std::shared_ptr<const Clip>> clips) {
    // Going through AddClip applies its rule for names: of two clips in the list with the same
    // name, the later one takes the earlier one's place.
    for (auto& clip : clips) {
        AddClip(std::move(clip));
    }
}

void ClipPlayer::AddClip(std::shared_ptr<const Clip> clip) {
    if (!clip) {
        throw std::invalid_argument("clip player on node \"" + node().Name() +
                                    "\": AddClip needs a clip, got none");
    }
    const auto same = std::find_if(clips_.begin(), clips_.end(), [&clip](const auto& existing) {
        return existing->Name() == clip->Name();
    });
    if (same != clips_.end()) {
        // Without this, playing_ and the bindings would go on running the old curves while
        // FindClip already returned the new clip. The new clip is not started in its place.
        if (playing_ == *same) {
            Stop();
        }
        *same = std::move(clip);
    } else {
        clips_.push_back(std::move(clip));
    }
}

const Clip* ClipPlayer::FindClip(const std::string& name) const {
    for (const auto& clip : clips_) {
        if (clip->Name() == name) {
            return clip.get();
        }
    }
    return nullptr;
}

std::vector<std::string> ClipPlayer::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& clip : clips_) {
        names.push_back(clip->Name());
    }
    return names;
}

bool ClipPlayer::IsPlaying(const std::string& name) const {
    return playing_ != nullptr && playing_->Name() == name;
}

void ClipPlayer::Play(const std::string& name) {
    const auto found = std::find_if(clips_.begin(), clips_.end(),
                                    [&name](const auto& clip) { return clip->Name() == name; });
    if (found == clips_.end()) {
        std::string names;
        for (const auto& clip : clips_) {
            names += (names.empty() ? "\"" : ", \"") + clip->Name() + "\"";
        }
        throw std::invalid_argument("clip player on node \"" + node().Name() + "\" has no clip \"" +
                                    name + "\"; its clips are " + (names.empty() ? "none" : names));
    }
    // Bound into a local list first, because Bind throws for a channel it cannot resolve; the clip
    // that was playing then carries on with its own bindings and time.
    std::vector<Binding> bindings;
    for (const ClipChannel& channel : (*found)->Channels()) {
        bindings.push_back(Bind(**found, channel));
    }
    playing_ = *found;
    bindings_ = std::move(bindings);
    time_ = 0.0f;
    Apply(0.0f);
}

void ClipPlayer::Stop() {
    playing_ = nullptr;
    bindings_.clear();
    time_ = 0.0f;
}

void ClipPlayer::Finish() {
    if (playing_ != nullptr && !playing_->Loop()) {
        // Has to come before Stop, which clears the bindings that Apply walks.
        Apply(playing_->Length());
    }
    Stop();
}

// Looks up a channel's node and, for a float channel, the behaviour that takes the value, so that
// Apply need not search by name every frame. An empty path skips the walk and leaves the player's
// own node as the target.
ClipPlayer::Binding ClipPlayer::Bind(const Clip& clip, const ClipChannel& channel) const {
    const auto where = [&]() {
        return "clip \"" + clip.Name() + "\" of the clip player on node \"" + node().Name() +
               "\" animates " + PropertyName(channel) +
               (channel.path.empty() ? std::string(" of the player's node")
                                     : " of \"" + channel.path + "\"");
    };
    // Walk the path one node name at a time from the player's node.
    Node* target = &node();
    std::size_t begin = 0;
    while (begin < channel.path.size()) {
        // Without a further slash find gives npos, which min cuts to the path's size. For "a/b"
        // the first round takes "a" and sets begin to 2; the second takes "b" and sets begin to 4,
        // past the size of 3, which ends the loop.
        const std::size_t end = std::min(channel.path.find('/', begin), channel.path.size());
        const std::string name = channel.path.substr(begin, end - begin);
        target = ChildNamed(*target, name);
        if (target == nullptr) {
            throw std::invalid_argument(where() + ", but there is no child \"" + name +
                                        "\" on that path");
        }
        begin = end + 1;
    }
    Binding binding{&channel, HandleTo(*target), nullptr, {}};
    if (channel.property == ClipProperty::Float) {
        for (const auto& behaviour : target->Behaviours()) {
            // The cast gives null for behaviours that do not implement the interface. The first
            // behaviour that has the property wins; later ones with the same property are not
            // driven.
            auto* floats = dynamic_cast<FloatPropertyTarget*>(behaviour.get());
            if (floats != nullptr && floats->HasFloatProperty(channel.floatName)) {
                binding.target = floats;
                // The raw pointer cannot tell whether the behaviour still exists, so its life
                // token is kept beside it for Apply to test before each write.
                binding.targetLife = behaviour->LifeToken();
                break;
            }
        }
        if (binding.target == nullptr) {
            throw std::invalid_argument(where() + ", but no behaviour of that node has it");
        }
    }
    return binding;
}

void ClipPlayer::Apply(float time) {
    std::vector<RotationWrite> rotations;
    for (const Binding& binding : bindings_) {
        Node* target = binding.node.Get();
        if (target == nullptr) {
            continue;  // destroyed while the clip played
        }
        const float value = binding.channel->curve.Evaluate(time);
        const auto property = binding.channel->property;
        switch (property) {
            case ClipProperty::PositionX:
            case ClipProperty::PositionY:
            case ClipProperty::PositionZ: {
                // Reads the whole vector and changes one component, so axes without a channel keep
                // what they have.
                glm::vec3 position = target->LocalPosition();
                // The difference is the component's index, PositionY giving 1, so the X, Y and Z
                // enumerators must stay consecutive and in that order; scale and rotation rely on
                // the same.
                position[static_cast<int>(property) - static_cast<int>(ClipProperty::PositionX)] =
                    value;
                target->SetLocalPosition(position);
                break;
            }
            case ClipProperty::ScaleX:
            case ClipProperty::ScaleY:
            case ClipProperty::ScaleZ: {
                glm::vec3 scale = target->LocalScale();
                scale[static_cast<int>(property) - static_cast<int>(ClipProperty::ScaleX)] = value;
                target->SetLocalScale(scale);
                break;
            }
            case ClipProperty::RotationX:
            case ClipProperty::RotationY:
            case ClipProperty::RotationZ: {
                // Channels for the same node share one entry, so x and y channels fill two
                // components of it. If two channels drive the same axis, the later one wins.
                auto write = std::find_if(rotations.begin(), rotations.end(),
                                          [target](const auto& w) { return w.node == target; });
                if (write == rotations.end()) {
                    rotations.push_back({target});
                    write = rotations.end() - 1;
                }
                const auto axis = static_cast<std::size_t>(
                    static_cast<int>(property) - static_cast<int>(ClipProperty::RotationX));
                write->degrees[axis] = value;
                write->driven[axis] = true;
                break;
            }
            case ClipProperty::Float:
                // A behaviour can go while its node stays, so the node check above is not enough
                // here.
                if (!binding.targetLife.expired()) {
                    binding.target->SetFloatProperty(binding.channel->floatName, value);
                }
                break;
        }
    }
    // Rotations are written whole, once per node, so that channels over x, y and z combine.
    for (const RotationWrite& write : rotations) {
        // With all three axes driven the current rotation does not matter and its conversion is
        // skipped. Otherwise the missing axes come from the node: a channel setting y to 90 on a
        // node at (10, 20, 0) gives (10, 90, 0).
        glm::vec3 degrees = write.driven[0] && write.driven[1] && write.driven[2]
                                ? glm::vec3(0.0f)
                                : EulerDegreesFromQuat(write.node->LocalRotation());
        for (std::size_t axis = 0; axis < 3; ++axis) {
            if (write.driven[axis]) {
                degrees[static_cast<int>(axis)] = write.degrees[axis];
            }
        }
        write.node->SetLocalRotation(QuatFromEulerDegrees(degrees));
    }
}

void ClipPlayer::OnEnable() {
    if (!playOnEnable.empty()) {
        Play(playOnEnable);
    }
}

void ClipPlayer::Update() {
    if (playing_ == nullptr) {
        return;
    }
    time_ += scene().DeltaTime();
    const float length = playing_->Length();
    if (playing_->Loop()) {
        // Wraps instead of resetting, so the overshoot is kept: a time of 1.3 in a clip of length
        // 1 goes on at 0.3. A time equal to the length becomes 0. Zero length is handled apart
        // because fmod by 0 gives NaN.
        time_ = length > 0.0f ? std::fmod(time_, length) : 0.0f;
        Apply(time_);
        return;
    }
    if (time_ >= length) {
        // The end: leave the values of the last moment of the clip.
        Apply(length);
        Stop();
        return;
    }
    Apply(time_);
}

}  // namespace engine
