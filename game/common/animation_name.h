#pragma once

// game/common/: What every subsystem of the game shares: layers, the walls of the play area, the
// canvases and cameras, clip names and small tools.

namespace game {

// Names of the animation clips the code plays; the scene's clips must bear them.
struct AnimationName {
    static constexpr const char* DRAG_HELP = "DragHelp";
    static constexpr const char* ANGLE_HELP = "AngleHelp";
    static constexpr const char* BTN_DOWN = "BtnDown";
    static constexpr const char* BTN_UP = "BtnUp";
    static constexpr const char* JELLY = "Jelly";
    static constexpr const char* GOAL_SHOW_T = "GoalShowT";
    static constexpr const char* GOAL_SHOW = "GoalShow";
    static constexpr const char* VEHICLE_NORMAL = "VehicleNormal";
    static constexpr const char* VEHICLE_EXPLODE = "VehicleExplode";
    static constexpr const char* VEHICLE_OVERLOAD = "VehicleOverload";
};

}  // namespace game
