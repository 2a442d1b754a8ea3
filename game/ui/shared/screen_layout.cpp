/*
 * Turns a screen size and its insets into canvas scale, interface placement and main camera
 * framing. Apply drives it all: it picks the arrangement and the reference resolution, places the
 * safe area, the column and what stretches over them, then works out the rectangle left for the
 * board and frames the camera to it. Sizes are canvas units until that rectangle is multiplied by
 * the scale factor. The steps share the stored insets and columnAtSide_, so their order matters.
 */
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
    // Only the screen and the insets are compared, so a changed setting such as margin shows once
    // one of these changes too.
    if (pixels == screen_ && insets == insets_) {
        return;
    }
    screen_ = pixels;
    insets_ = insets;
    canvas.SetScreenSize(pixels);
    // The landscape resolution is tried first because SafeSize measures the canvas at whatever
    // resolution is set; the upright one replaces it only when the test fails.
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
    // Anchored to both corners, the area's size is the canvas plus this delta, so the delta is
    // negative. With the pivot at the lower left, the position is simply the low inset.
    safeArea.SetSizeDelta(-(lowInset + highInset));
    safeArea.SetAnchoredPosition(lowInset);
    const glm::vec2 safeSize = SafeSize();
    Arrange(landscape);
    // This sets columnAtSide_, which the two calls after it and the region below read.
    PlaceColumn(safeSize);
    PlaceBackdrops(lowInset, highInset);
    SpanSafeArea(safeSize);

    // Beside the column on a wide screen, below its top band on a portrait one.
    engine::UiRect region{lowInset, safeSize};
    if (columnAtSide_) {
        region.min.x += columnWidth;
        region.size.x -= columnWidth;
    } else {
        region.size.y -= topBand;
    }
    // In landscape 10 units become 10 * 580 / 960, about 6, which is the same share of a canvas
    // 580 tall as 10 is of one 960 tall.
    const float clear = landscape ? margin * landscapeHeight / uprightHeight : margin;
    region.min += glm::vec2(clear);
    // The floor of one unit keeps the region from becoming empty or negative on a tiny screen.
    region.size = glm::max(region.size - glm::vec2(2.0f * clear), glm::vec2(1.0f));
    boardRegion_ = {region.min * scale, region.size * scale};
    // topClearance is in pixels, so it comes off after the scaling; the region starts at the
    // bottom left, so a smaller height trims its top.
    boardRegion_.size.y = std::max(boardRegion_.size.y - topClearance, 1.0f);
    FrameBoard();
}

glm::vec2 ScreenLayout::SafeSize() const {
    const glm::vec2 insets{insets_.left + insets_.right, insets_.top + insets_.bottom};
    return canvas.Size() - insets / canvas.ScaleFactor();
}

bool ScreenLayout::RoomBesideBoard(glm::vec2 safeSize) const {
    // With the default widths the safe area must be at least 540 + 400 = 940 units across, and
    // wider than tall.
    return safeSize.x > safeSize.y && safeSize.x >= columnWidth + minBoardWidth;
}

void ScreenLayout::Arrange(bool landscape) {
    // landscape_ starts out false, so without arranged_ a first upright layout would be skipped. A
    // place added later is not shown until the arrangement changes.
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
    // Tested again at the final scale, so the column can stand at the side without the landscape
    // arrangement: a 4:3 area 580 units tall is 773 wide and fails, but 960 tall it is 1280 wide
    // and passes.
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

void ScreenLayout::PlaceBackdrops(glm::vec2 lowInset, glm::vec2 highInset) {
    // A rectangle stretched over its parent, grown by `low` at its left and bottom and `high` at
    // its right and top.
    const auto grow = [](engine::RectTransform& rect, glm::vec2 low, glm::vec2 high) {
        // For a centred pivot, low 10 and high 30 add 40 to the size and shift the centre by 10,
        // so the near edge moves out 10 and the far edge 30.
        rect.SetSizeDelta(low + high);
        rect.SetAnchoredPosition((high - low) * 0.5f);
    };
    // No growth on the right, where the board's side begins.
    const glm::vec2 besideBoard{0.0f, highInset.y};
    if (columnBacking != nullptr) {
        columnBacking->enabled = columnAtSide_;
        grow(columnBacking->Rect(), lowInset, besideBoard);
    }
    for (engine::RectTransform* backdrop : toScreenEdges) {
        grow(*backdrop, lowInset, highInset);
    }
}

void ScreenLayout::SpanSafeArea(glm::vec2 safeSize) {
    for (engine::RectTransform* screen : acrossSafeArea) {
        // These screens stretch over the column, so the delta adds only the rest: 540 + (1280 -
        // 540) = 1280. The left pivot makes them grow rightwards from the column's edge.
        screen->SetPivot({columnAtSide_ ? 0.0f : 0.5f, 0.5f});
        screen->SetSizeDelta({columnAtSide_ ? safeSize.x - columnWidth : 0.0f, 0.0f});
        screen->SetAnchoredPosition(glm::vec2(0.0f));
    }
}

void ScreenLayout::FrameBoard() {
    mainCamera.viewportSize = screen_;
    const ViewFrame frame = FrameView(mainCamera.ViewMatrix(), screen_, boardRegion_, viewPoints);
    mainCamera.fieldOfView = frame.fieldOfView;
    mainCamera.lensShift = frame.lensShift;
    // The widening applies to the tangent, not the angle: 60 degrees widened by 1.2 gives about
    // 69.4, not 72.
    const float wide = std::tan(glm::radians(frame.fieldOfView) * 0.5f) * pullWidening;
    cameraView.viewRange = {frame.fieldOfView, glm::degrees(2.0f * std::atan(wide))};
}

}  // namespace game
