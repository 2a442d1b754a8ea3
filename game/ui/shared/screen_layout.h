#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/ui_rect.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class CameraManager;

// Pixels along each edge of the screen that a notch, a rounded corner or a system bar covers.
struct ScreenInsets {
    float top = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    float right = 0.0f;

    bool operator==(const ScreenInsets&) const = default;
};

// What the layout places and frames, made by the interface's and the scene's builders.
struct ScreenLayoutParts {
    engine::Canvas& canvas;
    engine::Camera& uiCamera;
    engine::Camera& mainCamera;
    CameraManager& cameraView;        // its rest and full-pull views follow the framing
    engine::RectTransform& safeArea;  // the canvas less the insets
    engine::RectTransform& column;    // holds the home screen, the HUD, the goal banner
};

// Fits the interface and the main camera's view to the screen's shape, from 3:4 tablets through
// tall phones to landscape. The interface stands in a column of the reference width inside the
// safe area: the whole safe area on a portrait screen (its top band holding the top bar, the level
// bar and the goals, its bottom the buttons), its left side on a screen wide enough to show the
// board beside it. A short, wide screen (a phone on its side) that has room for the column beside
// the board at landscapeHeight units tall gets the landscape arrangement (LandscapePlace) at that
// scale: the upright column drawn at such a screen's height would leave buttons and text too small
// to touch and read. The main camera keeps its pose and takes the field of view and lens shift
// that show the whole board and launch area, as large as they fit, where the interface leaves
// room.
class ScreenLayout : public engine::Behaviour, public ScreenLayoutParts {
public:
    explicit ScreenLayout(const ScreenLayoutParts& parts) : ScreenLayoutParts(parts) {}

    // From the scene.
    float columnWidth = 540.0f;    // canvas units
    float uprightHeight = 960.0f;  // canvas units the upright arrangement needs
    // Canvas units of a landscape screen's height: what the landscape arrangement fits.
    float landscapeHeight = 580.0f;
    float topBand = 280.0f;        // canvas units at the column's top kept from the board
    float minBoardWidth = 400.0f;  // canvas units the board needs beside a column at the side
    // Canvas units kept clear around the board, of the upright arrangement: the landscape one,
    // drawn larger, keeps the same share of the screen's height.
    float margin = 10.0f;
    // Screen pixels kept clear above the board for what stands over its far roofs: the vehicles'
    // grade badges, which keep their size on screen however small the board is drawn.
    float topClearance = 0.0f;
    std::vector<glm::vec3> viewPoints;  // world points the main camera must show
    // tan(full-pull view / 2) over tan(rest view / 2): how much a pull widens the view.
    float pullWidening = 1.0f;
    // Screens of the column (stretched over it) that span the whole safe area while it stands
    // at the side, from its left edge: the opaque level map, whose pages lie on their side in
    // the landscape arrangement.
    std::vector<engine::RectTransform*> acrossSafeArea;
    // Backdrops stretched over a screen across the safe area that reach past the insets to the
    // screen's edges: the level map's opaque one, so that no scenery shows beside a notch.
    std::vector<engine::RectTransform*> toScreenEdges;
    // Drawn behind the column while it stands at the side, over the scenery, so that its texts
    // read as well there as over the board's ground; it reaches the screen's edges past the
    // insets beside the column. A stretched child of the column; may be null.
    engine::Image* columnBacking = nullptr;

    // Lays everything out for a screen of `pixels` with the insets (pixels); does nothing when
    // neither changed since the last call. The main camera's view jumps to the new rest view.
    void Apply(glm::vec2 pixels, const ScreenInsets& insets = {});

    glm::vec2 ScreenSize() const { return screen_; }
    const ScreenInsets& Insets() const { return insets_; }
    // Where the board may show, in screen pixels from the bottom left.
    const engine::UiRect& BoardRegion() const { return boardRegion_; }
    // The column stands at the left of a wide screen.
    bool ColumnAtSide() const { return columnAtSide_; }
    // The landscape arrangement is shown (the column stands at the side too).
    bool Landscape() const { return landscape_; }

private:
    // The safe area's size in canvas units at the canvas's reference resolution of the moment.
    glm::vec2 SafeSize() const;
    bool RoomBesideBoard(glm::vec2 safeSize) const;
    void Arrange(bool landscape);
    void PlaceColumn(glm::vec2 safeSize);
    // The column's backing and the backdrops, out over the insets.
    void PlaceBackdrops(glm::vec2 lowInset, glm::vec2 highInset);
    void SpanSafeArea(glm::vec2 safeSize);
    void FrameBoard();

    glm::vec2 screen_{0.0f};
    ScreenInsets insets_;
    engine::UiRect boardRegion_;
    bool columnAtSide_ = false;
    bool landscape_ = false;
    bool arranged_ = false;  // the places of the arrangement shown were set
};

}  // namespace game
