#pragma once

#include <functional>

namespace engine {

// Runs jobs one after another, in the order given, on one thread of the program's own, so that
// background work handed over in a burst (the sounds synthesised at start-up) neither starts a
// thread per job nor holds the memory of all its jobs at once. The thread starts with the first
// job and is joined when the program ends, after the jobs still queued. Needs threads.
void RunOnTheWorker(std::function<void()> job);

}  // namespace engine
