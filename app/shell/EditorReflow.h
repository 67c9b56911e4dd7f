#pragma once

#include <QRect>

#include <array>

namespace quillory {

// The word-list editor's controls inside its panel, in pixels, in the order the panel
// reads them: the two lists of the puzzle, then each label above its box, then the buttons.
enum class EditorControl { Words, Clues, WordLabel, WordBox, ClueLabel, ClueBox, Add, Remove };
inline constexpr int kEditorControls = 8;

struct EditorPlaces {
    std::array<QRect, kEditorControls> places;
    QRect& operator[](EditorControl c) { return places[static_cast<int>(c)]; }
    const QRect& operator[](EditorControl c) const { return places[static_cast<int>(c)]; }
};

// The panel as placed, and the width each control's text needs to be read whole (a label's
// or a button's caption; zero for a box, whose text scrolls within it).
struct EditorPanel {
    QSize size;
    EditorPlaces places;
    std::array<int, kEditorControls> needed{};
};

struct ReflowedEditor {
    QSize size;
    EditorPlaces places;
    bool stacked = false;
};

// A panel wider than `width` is narrowed to it: every control keeps its height and its
// place in the design, squeezed across, as long as each caption still fits; otherwise the
// controls go one under the other, each as wide as the panel, the two buttons side by side
// when they fit. A panel that fits is left as it is.
ReflowedEditor reflowEditor(const EditorPanel& panel, int width);

} // namespace quillory
