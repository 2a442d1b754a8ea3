#pragma once

namespace desktop {
class DesktopSession;
}

namespace web {

// The page's window into the running game for browser tests: Module._merge_cars_probe() gives
// the game's state as JSON, Module._merge_cars_button(name) where a button is,
// Module._merge_cars_layout() the laid-out size of every button and text of every screen. Points
// are CSS pixels of the canvas from its top left, as touch events give them.
void SetProbedSession(desktop::DesktopSession* session);

}  // namespace web
