/*
 * Fits the interface and the board's camera to a screen size in pixels and its insets. Apply works
 * in canvas units: it shrinks the safe area, has PlaceColumn put the column beside the board or
 * over the whole area, and hands the rest to FrameBoard as a region in pixels. PlaceColumn must
 * run before the region is cut, because it sets columnAtSide_. BoardViewPoints works apart from
 * these, listing the world points a view of the board and its pulls must hold.
 */
#include "game/ui/screen_layout.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/rendering/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/board/map_manager.h"
#include "game/effects/camera_manager.h"
#include "game/effects/view_framing.h"
#include "game/shooting/shooter.h"

namespace game {

void ScreenLayout::Apply(glm::vec2 pixels, const ScreenInsets& insets) {
    // Only a new size or new insets get past here; a change to margin, topBand or viewPoints alone
    // does not.
    if (pixels == screen_ && insets == insets_) {
        return;
    }
    screen_ = pixels;
    insets_ = insets;
    canvas->SetScreenSize(pixels);
    canvas->FitCamera(*uiCamera);

    // The safe area in canvas units: the canvas less the insets.
    const float scale = canvas->ScaleFactor();
    // Insets come in pixels: at a scale of 2, 80 pixels at the bottom are 40 units.
    const glm::vec2 lowInset = glm::vec2(insets.left, insets.bottom) / scale;
    const glm::vec2 highInset = glm::vec2(insets.right, insets.top) / scale;
    safeArea->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    safeArea->SetPivot(glm::vec2(0.0f));
    // With anchors on the canvas's corners the size delta is what to add to its size, so it is
    // negative.
    safeArea->SetSizeDelta(-(lowInset + highInset));
    safeArea->SetAnchoredPosition(lowInset);
    const glm::vec2 safeSize = canvas->Size() - lowInset - highInset;
    PlaceColumn(safeSize);

    // Beside the column on a wide screen, below its top band on a portrait one.
    engine::UiRect region{lowInset, safeSize};
    if (columnAtSide_) {
        region.min.x += columnWidth;
        region.size.x -= columnWidth;
    } else {
        region.size.y -= topBand;
    }
    region.min += glm::vec2(margin);
    // At least one unit each way, so a tiny screen never gives an empty or negative region.
    region.size = glm::max(region.size - glm::vec2(2.0f * margin), glm::vec2(1.0f));
    boardRegion_ = {region.min * scale, region.size * scale};
    FrameBoard();
}

void ScreenLayout::PlaceColumn(glm::vec2 safeSize) {
    columnAtSide_ = safeSize.x > safeSize.y && safeSize.x >= columnWidth + minBoardWidth;
    if (columnAtSide_) {
        column->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        column->SetPivot({0.0f, 0.5f});
        column->SetSizeDelta({columnWidth, 0.0f});
    } else {
        column->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        column->SetPivot(glm::vec2(0.5f));
        column->SetSizeDelta(glm::vec2(0.0f));
    }
    column->SetAnchoredPosition(glm::vec2(0.0f));
}

void ScreenLayout::FrameBoard() {
    mainCamera->viewportSize = screen_;
    const ViewFrame frame = FrameView(mainCamera->ViewMatrix(), screen_, boardRegion_, viewPoints);
    mainCamera->fieldOfView = frame.fieldOfView;
    mainCamera->lensShift = frame.lensShift;
    if (cameraView != nullptr) {
        // The tangent is widened, not the angle, so what is seen at a given distance grows by
        // exactly pullWidening: 60 degrees at 1.2 becomes about 69.4, not 72.
        const float wide = std::tan(glm::radians(frame.fieldOfView) * 0.5f) * pullWidening;
        cameraView->viewRange = {frame.fieldOfView, glm::degrees(2.0f * std::atan(wide))};
    }
}

std::vector<glm::vec3> BoardViewPoints(const MapManager& board, const Shooter& shooter,
                                       float vehicleHeight) {
    std::vector<glm::vec3> points;
    const glm::vec3 half(board.size.x * 0.5f, 0.0f, board.size.y * 0.5f);
    const glm::ivec2 last = board.crs - 1;
    // Both ends of the four corner cells, on the ground and at vehicleHeight, give 32 points.
    for (const glm::ivec2 cell : {glm::ivec2(0, 0), glm::ivec2(last.x, 0), glm::ivec2(0, last.y),
                                  glm::ivec2(last.x, last.y)}) {
        const glm::vec3 centre = board.GetPos(cell.x, cell.y);
        for (float x : {-half.x, half.x}) {
            for (float z : {-half.z, half.z}) {
                for (float y : {0.0f, vehicleHeight}) {
                    points.push_back(centre + glm::vec3(x, y, z));
                }
            }
        }
    }
    // The launch spot and the ground behind it that the finger pulls over, out to the longest
    // pull, so a finger on the screen can give any pull.
    const glm::vec3 spawn = shooter.GetSpawnPosition();
    const glm::vec3 anchor =
        shooter.dragStart.Get() != nullptr ? shooter.dragStart->WorldPosition() : spawn;
    const glm::vec3 end =
        shooter.dragEnd.Get() != nullptr ? shooter.dragEnd->WorldPosition() : anchor;
    // The longest pull, moved to start at the launch spot. Without dragEnd it has no length, and
    // back is spawn itself.
    const glm::vec3 back = spawn + (end - anchor);
    for (float x : {-half.x, half.x}) {
        points.push_back(glm::vec3(spawn.x + x, 0.0f, spawn.z));
        points.push_back(glm::vec3(back.x + x, 0.0f, back.z));
    }
    return points;
}

}  // namespace game
