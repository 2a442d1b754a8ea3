#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/node_template.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The level bar's widgets, made by its builder.
struct LevelBarWidgets {
    engine::Text& levelText;
    engine::Image& progressImage;  // filled image
    engine::Node& starContainer;
    engine::Node& pointContainer;
};

// The level progress bar of the heads-up display: "LEVEL " and the level's number, one star per
// stage of its chapter reached, one point per stage still ahead, and a fill bar.
class LevelView : public engine::Behaviour, public LevelBarWidgets {
public:
    explicit LevelView(const LevelBarWidgets& widgets) : LevelBarWidgets(widgets) {}

    // From the scene.
    float width = 100.0f;                // length of the bar, canvas units of the containers
    engine::NodeTemplate starTemplate;   // a rectangle node: one star marker
    engine::NodeTemplate pointTemplate;  // a rectangle node: one point marker

    // level: the level's number from 0 across the table, shown from 1 as the level map and the
    // win popup number it; s: stage from 0; count: stages in the chapter. Markers sit every
    // width / (count - 1) units (width for a chapter of one stage); the fill is s of count - 1.
    void Set(int level, int s, int count);
    // A level of no chapter (the daily level): `title` in place of "LEVEL " and a number, and
    // no markers or fill.
    void SetTitle(const std::string& title);
};

}  // namespace game
