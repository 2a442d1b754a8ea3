/*
 * Puts the code on the system clipboard; SDL's zero result means success.
 */
#include "engine/platform/sdl/sdl_clipboard.h"

#include <SDL.h>

namespace engine {

Sharing::Outcome SdlClipboard::Share(const std::string& code) {
    return SDL_SetClipboardText(code.c_str()) == 0 ? Outcome::CodeCopied : Outcome::Failed;
}

}  // namespace engine
