#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Text;

// A drop-down list: a set of text entries of which one is selected. A tap on it opens the list of
// entries below it (a child node "Dropdown List" with one button per entry); a tap on an entry
// selects it and closes the list, a tap on the control again closes it unchanged.
//
// Selection rules, which the debug panel relies on:
// - Selecting an index that differs from the current one selects it and runs the listeners with
//   the new index at once, before SetValue returns.
// - An index outside the entries is clamped to the nearest entry; the change is judged on the
//   index asked for, so SetValue(-1) on a list at entry 0 selects entry 0 and reports it.
// - Selecting the current index reports nothing; a list without entries ignores every selection.
class Dropdown : public Behaviour, public IPointerClickHandler {
public:
    bool interactable = true;
    float itemHeight = 40.0f;  // canvas units, each entry of the open list
    float fontSize = 28.0f;    // canvas units, the entries' text
    // The text that shows the selected entry, if any; kept up to date.
    Handle<Text> captionText;

    const std::vector<std::string>& Options() const { return options_; }
    // Removes every entry; the selection goes back to 0 without reporting.
    void ClearOptions();
    // Appends entries; the selection stays.
    void AddOptions(const std::vector<std::string>& options);

    int Value() const { return value_; }
    void SetValue(int index);
    // The selected entry's text; empty without entries.
    std::string SelectedText() const;

    // Listeners run in the order added, with the new index.
    void AddListener(std::function<void(int)> listener);

    bool IsExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();

    // Opens or closes the list when interactable.
    void OnPointerClick(const PointerEventData& event) override;

private:
    void RefreshCaption();

    std::vector<std::string> options_;
    int value_ = 0;
    std::vector<std::function<void(int)>> listeners_;
    Handle<Node> list_;
};

}  // namespace engine
