#pragma once

#include <functional>

namespace engine {

class Behaviour;

// Calls fn once, after delay seconds of game time; ends silently with the host's routines.
void Invoke(Behaviour& host, double delay, std::function<void()> fn);

// Calls fn after delay seconds of game time and then every period seconds, until the host's
// routines end. Each call is scheduled from the previous one's due time, so calls do not drift.
void InvokeRepeating(Behaviour& host, double delay, double period, std::function<void()> fn);

}  // namespace engine
