// The grades as the renderer shows them, lit, seen without hue: each body's grey differs from the
// next grade's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/audio/null_audio_device.h"
#include "engine/platform/sdl/sdl_window.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/gl/gl_renderer.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/art/mesh_dresser.h"
#include "game/assembly/game_assembly.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"
#include "game/vehicles/vehicle_manager.h"
#include "tests/support/display_probe.h"

namespace game {
namespace {

constexpr const char* FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int WIDTH = 1600;
constexpr int HEIGHT = 200;
constexpr float SPACING = 2.0f;  // world units between the vehicles in the row
constexpr int GRADES = 10;

// CIE lightness L* of an sRGB pixel.
double Lightness(const std::uint8_t* pixel) {
    const auto linear = [](std::uint8_t value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double y =
        0.2126 * linear(pixel[0]) + 0.7152 * linear(pixel[1]) + 0.0722 * linear(pixel[2]);
    return y > 216.0 / 24389.0 ? 116.0 * std::cbrt(y) - 16.0 : y * 24389.0 / 27.0;
}

TEST(RenderedGradesTest, EachGradesBodyIsLighterOrDarkerThanTheNextsInGrey) {
    REQUIRE_DISPLAY(testing_support::NoDisplayReason());
    engine::SdlWindow window(engine::WindowSettings{"grades", {WIDTH, HEIGHT}, false, false});
    engine::gl::GlRenderer renderer(FONT, nullptr);
    engine::NullAudioDevice audio{[] { return 0.0; }};
    auto game = GameAssembly::Load(ASSETS_DIR "/scene.json", audio);
    game->Vehicles().Init(game->VehicleSpawner().VehicleTypeCount());
    ASSERT_EQ(game->VehicleSpawner().VehicleTypeCount(), GRADES);

    // One vehicle of each grade in a row along x, their badges taken off, seen from straight above.
    std::vector<Vehicle*> row;
    for (int grade = 0; grade < GRADES; ++grade) {
        row.push_back(&game->VehicleSpawner().SpawnUncontrolledVehicle(
            grade, {SPACING * static_cast<float>(grade), 0.5f, 0.0f}));
    }
    MeshDresser(game->Scene()).Dress();
    for (Vehicle* vehicle : row) {
        vehicle->node().Find("Visual")->GetBehaviour<engine::MeshRenderer>()->label.clear();
    }
    engine::Node& eye = game->Scene().CreateNode("above");
    eye.SetLocalPosition({SPACING * (GRADES - 1) * 0.5f, 10.0f, 0.0f});
    eye.SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
    engine::Camera& camera = eye.AddBehaviour<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = SPACING * GRADES * 0.5f * HEIGHT / WIDTH;
    camera.viewportSize = {WIDTH, HEIGHT};
    renderer.Begin({WIDTH, HEIGHT}, {0, 0, 0, 1});
    renderer.DrawScene(game->Scene(), camera);
    renderer.End();
    const std::vector<std::uint8_t> pixels = renderer.ReadPixels();

    // Each body's lit paint: the light end of the greys inside the smallest car's top, past the
    // darker load beds and windows.
    std::vector<double> lightness;
    const int pitch = WIDTH / GRADES;
    for (int grade = 0; grade < GRADES; ++grade) {
        std::vector<double> roof;
        for (int y = HEIGHT / 2 - 24; y < HEIGHT / 2 + 24; ++y) {
            for (int x = pitch * grade + pitch / 2 - 16; x < pitch * grade + pitch / 2 + 16; ++x) {
                roof.push_back(Lightness(&pixels[(static_cast<std::size_t>(y) * WIDTH + x) * 4]));
            }
        }
        const auto paint = roof.begin() + static_cast<std::ptrdiff_t>(roof.size() * 3 / 4);
        std::nth_element(roof.begin(), paint, roof.end());
        lightness.push_back(*paint);
        EXPECT_GT(lightness.back(), 30.0) << "grade " << grade + 1 << " shows, bright";
    }
    for (int grade = 0; grade + 1 < GRADES; ++grade) {
        const auto g = static_cast<std::size_t>(grade);
        EXPECT_GE(std::abs(lightness[g] - lightness[g + 1]), 15.0)
            << "grades " << grade + 1 << " and " << grade + 2 << " (L* " << lightness[g] << " and "
            << lightness[g + 1] << ")";
    }
    for (int a = 0; a < GRADES; ++a) {
        for (int b = a + 1; b < GRADES; ++b) {
            EXPECT_GE(std::abs(lightness[static_cast<std::size_t>(a)] -
                               lightness[static_cast<std::size_t>(b)]),
                      3.0)
                << "grades " << a + 1 << " and " << b + 1 << " share a grey";
        }
    }
}

}  // namespace
}  // namespace game
