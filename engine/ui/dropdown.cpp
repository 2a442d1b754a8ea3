/*
 * Runs a selection list whose open part is built from ordinary nodes, images, texts and buttons. A
 * click on the control calls Show, which creates one row per option, or Hide, which destroys them
 * all. A click on a row closes the list and passes the row's index to SetValue, which updates the
 * caption and then tells the listeners. list_ refers to the open list and is emptied by Hide.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

void Dropdown::ClearOptions() {
    options_.clear();
    // Set directly, not through SetValue, so the listeners are not told of the reset.
    value_ = 0;
    Hide();
    RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    // An open list shows only the options it was built with, so it is closed; the next Show builds
    // the rows afresh.
    Hide();
    RefreshCaption();
}

void Dropdown::SetValue(int index) {
    if (index == value_ || options_.empty()) {
        return;
    }
    // With three options and the first selected, SetValue(7) selects index 2, and the listeners
    // receive 2, not 7.
    value_ = std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    // Done before the listeners run, so they find the caption already showing the new choice.
    RefreshCaption();
    // A copy: a listener may refill or re-wire this list.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
        listener(value_);
    }
}

std::string Dropdown::SelectedText() const {
    return options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)];
}

void Dropdown::AddListener(std::function<void(int)> listener) {
    listeners_.push_back(std::move(listener));
}

void Dropdown::RefreshCaption() {
    if (Text* caption = captionText.Get()) {
        caption->text = SelectedText();
    }
}

void Dropdown::Show() {
    if (IsExpanded()) {
        return;
    }
    const float count = static_cast<float>(options_.size());
    Node& list = node().CreateChild("Dropdown List");
    auto& listRect = list.AddBehaviour<RectTransform>();
    // Hangs below the control, as wide as it.
    listRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    listRect.SetPivot({0.5f, 1.0f});
    // The anchors span the control's width, so a width delta of 0 means exactly as wide.
    listRect.SetSizeDelta({0.0f, itemHeight * count});
    listRect.SetAnchoredPosition({0.0f, 0.0f});
    list.AddBehaviour<Image>().color = {0.15f, 0.15f, 0.15f, 0.95f};
    for (std::size_t i = 0; i < options_.size(); ++i) {
        Node& item = list.CreateChild("Item " + std::to_string(i));
        auto& itemRect = item.AddBehaviour<RectTransform>();
        itemRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        itemRect.SetPivot({0.5f, 1.0f});
        itemRect.SetSizeDelta({0.0f, itemHeight});
        // Rows are placed downwards from the list's top edge: with an itemHeight of 40 they sit at
        // 0, -40, -80, and three of them fill the list's height of 120.
        itemRect.SetAnchoredPosition({0.0f, -itemHeight * static_cast<float>(i)});
        const bool selected = static_cast<int>(i) == value_;
        item.AddBehaviour<Image>().color =
            selected ? glm::vec4(0.35f, 0.45f, 0.7f, 1.0f) : glm::vec4(0.25f, 0.25f, 0.25f, 1.0f);
        const int index = static_cast<int>(i);
        // Hide comes first, so listeners called by SetValue find list_ already empty. It destroys
        // the row this button sits on, but Button runs a copy of its listeners, so the captured
        // values outlast that.
        item.AddBehaviour<Button>().AddListener([this, index] {
            Hide();
            SetValue(index);
        });
        Node& label = item.CreateChild("Label");
        auto& labelRect = label.AddBehaviour<RectTransform>();
        labelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        labelRect.SetSizeDelta({0.0f, 0.0f});
        labelRect.SetAnchoredPosition({0.0f, 0.0f});
        auto& text = label.AddBehaviour<Text>();
        text.text = options_[i];
        text.fontSize = fontSize;
    }
    list_ = HandleTo(list);
}

void Dropdown::Hide() {
    if (Node* list = list_.Get()) {
        list->Destroy();
    }
    // Emptied at once, whether or not a list was open, so nothing here depends on when the
    // destroyed node really goes.
    list_ = {};
}

void Dropdown::OnPointerClick(const PointerEventData& /*event*/) {
    if (!interactable || !GroupsAllowInteraction(node())) {
        return;
    }
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

}  // namespace engine
