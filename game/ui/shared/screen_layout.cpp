#include "game/ui/shared/screen_layout.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/rendering/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/camera/camera_manager.h"
#include "game/camera/view_framing.h"
#include "game/ui/shared/landscape_place.h"

namespace game {

void ScreenLayout::Apply(glm::vec2 pixels, const ScreenInsets& insets) {
    if (pixels == screen_ && insets == insets_) {
        return;
    }
    screen_ = pixels;
    insets_ = insets;
    canvas.SetScreenSize(pixels);
    canvas.SetReferenceResolution({columnWidth, landscapeHeight});
    const bool landscape = RoomBesideBoard(SafeSize());
    if (!landscape) {
        canvas.SetReferenceResolution({columnWidth, uprightHeight});
    }
    canvas.FitCamera(uiCamera);

    // The safe area in canvas units: the canvas less the insets.
    const float scale = canvas.ScaleFactor();
    const glm::vec2 lowInset = glm::vec2(insets.left, insets.bottom) / scale;
    const glm::vec2 highInset = glm::vec2(insets.right, insets.top) / scale;
    safeArea.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    safeArea.SetPivot(glm::vec2(0.0f));
    safeArea.SetSizeDelta(-(lowInset + highInset));
    safeArea.SetAnchoredPosition(lowInset);
    const glm::vec2 safeSize = SafeSize();
    Arrange(landscape);
    PlaceColumn(safeSize);
    PlaceBacking(lowInset, highInset);
    SpanSafeArea(safeSize);

    // Beside the column on a wide screen, below its top band on a portrait one.
    engine::UiRect region{lowInset, safeSize};
    if (columnAtSide_) {
        region.min.x += columnWidth;
        region.size.x -= columnWidth;
    } else {
        region.size.y -= topBand;
    }
    const float clear = landscape ? margin * landscapeHeight / uprightHeight : margin;
    region.min += glm::vec2(clear);
    region.size = glm::max(region.size - glm::vec2(2.0f * clear), glm::vec2(1.0f));
    boardRegion_ = {region.min * scale, region.size * scale};
    boardRegion_.size.y = std::max(boardRegion_.size.y - topClearance, 1.0f);
    FrameBoard();
}

glm::vec2 ScreenLayout::SafeSize() const {
    const glm::vec2 insets{insets_.left + insets_.right, insets_.top + insets_.bottom};
    return canvas.Size() - insets / canvas.ScaleFactor();
}

bool ScreenLayout::RoomBesideBoard(glm::vec2 safeSize) const {
    return safeSize.x > safeSize.y && safeSize.x >= columnWidth + minBoardWidth;
}

void ScreenLayout::Arrange(bool landscape) {
    if (arranged_ && landscape == landscape_) {
        return;
    }
    arranged_ = true;
    landscape_ = landscape;
    for (LandscapePlace* place : node().GetBehavioursInChildren<LandscapePlace>(true)) {
        place->Show(landscape);
    }
}

void ScreenLayout::PlaceColumn(glm::vec2 safeSize) {
    columnAtSide_ = RoomBesideBoard(safeSize);
    if (columnAtSide_) {
        column.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        column.SetPivot({0.0f, 0.5f});
        column.SetSizeDelta({columnWidth, 0.0f});
    } else {
        column.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        column.SetPivot(glm::vec2(0.5f));
        column.SetSizeDelta(glm::vec2(0.0f));
    }
    column.SetAnchoredPosition(glm::vec2(0.0f));
}

void ScreenLayout::PlaceBacking(glm::vec2 lowInset, glm::vec2 highInset) {
    if (columnBacking == nullptr) {
        return;
    }
    columnBacking->enabled = columnAtSide_;
    // Out over the left inset and the top and bottom ones.
    const glm::vec2 grow{lowInset.x, lowInset.y + highInset.y};
    columnBacking->Rect().SetSizeDelta(grow);
    columnBacking->Rect().SetAnchoredPosition(
        {-lowInset.x * 0.5f, (highInset.y - lowInset.y) * 0.5f});
}

void ScreenLayout::SpanSafeArea(glm::vec2 safeSize) {
    for (engine::RectTransform* screen : acrossSafeArea) {
        screen->SetPivot({landscape_ ? 0.0f : 0.5f, 0.5f});
        screen->SetSizeDelta({landscape_ ? safeSize.x - columnWidth : 0.0f, 0.0f});
        screen->SetAnchoredPosition(glm::vec2(0.0f));
    }
}

void ScreenLayout::FrameBoard() {
    mainCamera.viewportSize = screen_;
    const ViewFrame frame = FrameView(mainCamera.ViewMatrix(), screen_, boardRegion_, viewPoints);
    mainCamera.fieldOfView = frame.fieldOfView;
    mainCamera.lensShift = frame.lensShift;
    const float wide = std::tan(glm::radians(frame.fieldOfView) * 0.5f) * pullWidening;
    cameraView.viewRange = {frame.fieldOfView, glm::degrees(2.0f * std::atan(wide))};
}

}  // namespace game
