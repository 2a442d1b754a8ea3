#pragma once

namespace game {

// The combo of merges that follow each other quickly: the effect manager decides, as the merge
// sequence does, whether a merge continues the chain (it came within the sequence's interval of
// the last one), and the combo counts the chain's merges and its place in the merge sounds.
class MergeCombo {
public:
    // A merge that continues the chain, or starts a new one.
    void Merge(bool continues) {
        step_ = continues ? step_ + 1 : 0;
        merges_ = continues ? merges_ + 1 : 1;
    }
    // Merges in the chain so far: 1 for a merge on its own, 0 before the first.
    int Count() const { return merges_; }
    // Place of the last merge in the sequence of merge sounds, never wrapped: the sequence plays
    // sound Step() modulo the number of sounds, pitched by ChainPitch.
    int Step() const { return step_; }

private:
    int step_ = 0;
    int merges_ = 0;
};

// The pitch (a playback speed, 1 as made) at which the merge sound of sequence step `step` plays,
// so that a chain longer than the `soundCount` sounds climbs on instead of starting again: the
// note of the step beyond the end, as the merge sounds go up the scale (ComposeNote), over the
// note of the sound that plays it. The chain climbs to an octave over the last sound's note and
// stays there.
float ChainPitch(int step, int soundCount);

}  // namespace game
