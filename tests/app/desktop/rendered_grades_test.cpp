// The grades as the renderer shows them, lit, seen without hue: each body's grey differs from the
// next grade's, and each body's outline from every other's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <iterator>
#include <memory>
#include <vector>

#include "app/desktop/png_file.h"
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

class RenderedGradesTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY(testing_support::NoDisplayReason());
        window = std::make_unique<engine::SdlWindow>(
            engine::WindowSettings{"grades", {WIDTH, HEIGHT}, false, false});
        renderer = std::make_unique<engine::gl::GlRenderer>(FONT, nullptr);
        game = GameAssembly::Load(ASSETS_DIR "/scene.json", audio);
        game->Vehicles().Init(game->VehicleSpawner().VehicleTypeCount());
        ASSERT_EQ(game->VehicleSpawner().VehicleTypeCount(), GRADES);
        // One vehicle of each grade in a row along x, their badges taken off.
        for (int grade = 0; grade < GRADES; ++grade) {
            row.push_back(&game->VehicleSpawner().SpawnUncontrolledVehicle(
                grade, {SPACING * static_cast<float>(grade), 0.5f, 0.0f}));
        }
        MeshDresser(game->Scene()).Dress();
        // The row runs on past the play area, where the scenery's trees would stand over it.
        game->Scene().Root().Find("Scenery")->SetActive(false);
        for (Vehicle* vehicle : row) {
            BodyOf(*vehicle).label.clear();
        }
    }

    static engine::MeshRenderer& BodyOf(Vehicle& vehicle) {
        return *vehicle.node().Find("Visual")->GetBehaviour<engine::MeshRenderer>();
    }

    // A camera on its own node, looking along its local -z.
    engine::Camera& CameraAt(glm::vec3 position, glm::quat rotation, float halfHeight,
                             glm::ivec2 pixels) {
        engine::Node& eye = game->Scene().CreateNode("eye");
        eye.SetLocalPosition(position);
        eye.SetLocalRotation(rotation);
        engine::Camera& camera = eye.AddBehaviour<engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = halfHeight;
        camera.viewportSize = pixels;
        return camera;
    }

    std::vector<std::uint8_t> Draw(const engine::Camera& camera, glm::ivec2 pixels) {
        renderer->Begin(pixels, {0, 0, 0, 1});
        renderer->DrawScene(game->Scene(), camera);
        renderer->End();
        return renderer->ReadPixels();
    }

    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::gl::GlRenderer> renderer;
    engine::NullAudioDevice audio{[] { return 0.0; }};
    std::unique_ptr<GameAssembly> game;
    std::vector<Vehicle*> row;
};

TEST_F(RenderedGradesTest, EachGradesBodyIsLighterOrDarkerThanTheNextsInGrey) {
    // Seen from straight above.
    const engine::Camera& camera =
        CameraAt({SPACING * (GRADES - 1) * 0.5f, 10.0f, 0.0f},
                 glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)),
                 SPACING * GRADES * 0.5f * HEIGHT / WIDTH, {WIDTH, HEIGHT});
    const std::vector<std::uint8_t> pixels = Draw(camera, {WIDTH, HEIGHT});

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

// Each grade's outline against every other's, all drawn at one size so that only the body's
// shape tells them apart: from the side and from behind, where a player sees them in play.
TEST_F(RenderedGradesTest, EachGradesBodyHasAnOutlineOfItsOwn) {
    constexpr int VIEW = 160;  // pixels square, one view of one vehicle
    constexpr float HALF = 0.9f;
    constexpr double LEAST_APART = 0.06;  // of the pixels the two outlines cover together
    constexpr float ALOFT = 50.0f;        // world units: high over the play area, alone in the view
    const glm::vec3 common = BodyOf(*row.back()).size;
    for (Vehicle* vehicle : row) {
        BodyOf(*vehicle).size = common;
        BodyOf(*vehicle).blobShadow = false;
        vehicle->node().SetWorldPosition(vehicle->node().WorldPosition() +
                                         glm::vec3(0.0f, ALOFT, 0.0f));
    }
    const struct {
        glm::vec3 from;  // the eye's place beside the vehicle
        glm::quat turn;
    } VIEWS[] = {
        {{6.0f, 0.0f, 0.0f}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))},
        {{0.0f, 0.0f, -6.0f}, glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0))},
    };
    constexpr int VIEWS_EACH = static_cast<int>(std::size(VIEWS));
    // Covered pixels of each grade, its views side by side; kept as a picture to look at.
    std::vector<std::vector<bool>> outlines(GRADES);
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(VIEW * VIEWS_EACH) * VIEW * GRADES *
                                    4);
    for (int grade = 0; grade < GRADES; ++grade) {
        for (Vehicle* vehicle : row) {
            vehicle->node().SetActive(vehicle == row[static_cast<std::size_t>(grade)]);
        }
        const glm::vec3 centre = row[static_cast<std::size_t>(grade)]->node().WorldPosition();
        for (int v = 0; v < VIEWS_EACH; ++v) {
            const auto& view = VIEWS[v];
            const std::vector<std::uint8_t> pixels =
                Draw(CameraAt(centre + view.from, view.turn, HALF, {VIEW, VIEW}), {VIEW, VIEW});
            for (int y = 0; y < VIEW; ++y) {
                for (int x = 0; x < VIEW; ++x) {
                    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * VIEW + x) * 4];
                    outlines[static_cast<std::size_t>(grade)].push_back(p[0] + p[1] + p[2] > 24);
                    const std::size_t at =
                        ((static_cast<std::size_t>(grade) * VIEW + y) * VIEW * VIEWS_EACH +
                         static_cast<std::size_t>(v) * VIEW + x) *
                        4;
                    std::copy_n(p, 4, sheet.begin() + static_cast<std::ptrdiff_t>(at));
                }
            }
        }
    }
    std::filesystem::create_directories(SCREENSHOT_DIR);
    desktop::WritePng(SCREENSHOT_DIR "/grade_outlines.png", VIEW * VIEWS_EACH, VIEW * GRADES,
                      sheet);
    for (int a = 0; a < GRADES; ++a) {
        for (int b = a + 1; b < GRADES; ++b) {
            const std::vector<bool>& one = outlines[static_cast<std::size_t>(a)];
            const std::vector<bool>& other = outlines[static_cast<std::size_t>(b)];
            int both = 0;
            int either = 0;
            for (std::size_t i = 0; i < one.size(); ++i) {
                both += one[i] && other[i] ? 1 : 0;
                either += one[i] || other[i] ? 1 : 0;
            }
            ASSERT_GT(either, 0);
            EXPECT_GE(1.0 - static_cast<double>(both) / either, LEAST_APART)
                << "grades " << a + 1 << " and " << b + 1 << " have one outline";
        }
    }
}

}  // namespace
}  // namespace game
