/*
 * Turns the five scene-set masks into stored layer indices; until Init runs, the index getters
 * return 0.
 */
#include "game/common/layer_manager.h"

#include "game/common/tool.h"

namespace game {

void LayerManager::Init() {
    sControlled_ = Tool::GetSingleIdx(controlled);
    sUncontrolled_ = Tool::GetSingleIdx(uncontrolled);
    sDestroying_ = Tool::GetSingleIdx(destroying);
    sGround_ = Tool::GetSingleIdx(ground);
    sBlock_ = Tool::GetSingleIdx(block);
}

}  // namespace game
