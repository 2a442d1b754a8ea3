#pragma once

#include <stdexcept>
#include <string>

namespace game {

class EffectManager;
class LayerManager;
class MainCanvas;
class UICamera;
class VehicleContainer;

// The objects of one game's scene that the behaviours of many subsystems use. Each builder that
// makes one of them sets it here as it makes it (the common objects first, then the effects, then
// the vehicles); the builders above hand the behaviours that use them references at creation, and
// templates look them up when they are instantiated. Every game has its own: two games in one
// process never share them.
class SceneServices {
public:
    LayerManager* layers = nullptr;        // the common objects
    UICamera* uiCamera = nullptr;          // the common objects
    MainCanvas* canvas = nullptr;          // the common objects
    EffectManager* effects = nullptr;      // the effects
    VehicleContainer* vehicles = nullptr;  // the vehicles

    // Each throws when it is asked for before its builder has run.
    LayerManager& Layers() const { return Built(layers, "physics layers", "BuildCommon"); }
    UICamera& UiCamera() const { return Built(uiCamera, "interface camera", "BuildCommon"); }
    MainCanvas& Canvas() const { return Built(canvas, "main canvas", "BuildCommon"); }
    EffectManager& Effects() const { return Built(effects, "effect manager", "BuildEffects"); }
    VehicleContainer& Vehicles() const {
        return Built(vehicles, "vehicle container", "BuildVehicles");
    }

private:
    template <typename T>
    static T& Built(T* object, const char* what, const char* builder) {
        if (object == nullptr) {
            throw std::logic_error(std::string("no ") + what + " built yet: run " + builder +
                                   " before the builders that use it");
        }
        return *object;
    }
};

}  // namespace game
