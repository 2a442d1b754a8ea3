#pragma once

// app/web/: The web game: the page (index.html), its start-up over the desktop session, what it
// tells the page, the probe for browser tests and the build for WebAssembly.

#include <cstddef>
#include <string>

#include "game/ui/shared/screen_layout.h"

namespace web {

// What the game tells its page (shell.html), which shows it to the player and to tests.

// A frame was drawn; count frames so far. The first one takes the loading indicator away.
void ReportFrame(std::size_t count);
// The game could not start or stopped with an error: the page shows the message.
void ReportFailure(const std::string& message);
// The run is over (a script or --frames ended), with the exit status it would give.
void ReportEnd(int status);
// What a shared replay (`#replay=CODE`) claims, or came to, or why it cannot be played: the
// page shows it over the game.
void ReportReplay(const std::string& message);

// What the game reads from its page.

// The screen's safe area as the page last read it (it does again on every change of shape or
// turn), in the canvas's drawable pixels.
game::ScreenInsets PageInsets();

}  // namespace web
