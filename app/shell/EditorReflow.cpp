#include "shell/EditorReflow.h"

#include "shell/PuzzleLayout.h"

#include <algorithm>

namespace quillory {
namespace {

ReflowedEditor squeezed(const EditorPanel& panel, int width, bool& fits) {
    ReflowedEditor out{QSize(width, panel.size.height()), panel.places, false};
    const double ratio = double(width) / panel.size.width();
    fits = true;
    for (int i = 0; i < kEditorControls; ++i) {
        const QRect r = panel.places.places[i];
        const int left = static_cast<int>(r.left() * ratio);
        const int right = static_cast<int>((r.right() + 1) * ratio);
        out.places.places[i] = QRect(left, r.top(), right - left, r.height());
        fits = fits && right - left >= panel.needed[i];
    }
    return out;
}

ReflowedEditor stacked(const EditorPanel& panel, int width) {
    ReflowedEditor out{QSize(width, 0), panel.places, true};
    int top = 0;
    auto row = [&](EditorControl c) {
        const QRect r = panel.places[c];
        out.places[c] = QRect(0, top, width, r.height());
        top += r.height() + kLayoutGap;
    };
    for (EditorControl c :
         {EditorControl::Words, EditorControl::Clues, EditorControl::WordLabel,
          EditorControl::WordBox, EditorControl::ClueLabel, EditorControl::ClueBox})
        row(c);
    const auto add = static_cast<int>(EditorControl::Add);
    const auto remove = static_cast<int>(EditorControl::Remove);
    const int addWidth =
        std::min(width, std::max(panel.needed[add], panel.places.places[add].width()));
    const int removeWidth =
        std::min(width, std::max(panel.needed[remove], panel.places.places[remove].width()));
    const int addHeight = panel.places.places[add].height();
    const int removeHeight = panel.places.places[remove].height();
    if (addWidth + kLayoutGap + removeWidth <= width) {
        const int left = (width - addWidth - kLayoutGap - removeWidth) / 2;
        out.places.places[add] = QRect(left, top, addWidth, addHeight);
        out.places.places[remove] =
            QRect(left + addWidth + kLayoutGap, top, removeWidth, removeHeight);
        top += std::max(addHeight, removeHeight);
    } else {
        out.places.places[add] = QRect(0, top, width, addHeight);
        top += addHeight + kLayoutGap;
        out.places.places[remove] = QRect(0, top, width, removeHeight);
        top += removeHeight;
    }
    out.size.setHeight(top);
    return out;
}

} // namespace

ReflowedEditor reflowEditor(const EditorPanel& panel, int width) {
    if (width <= 0 || panel.size.width() <= width)
        return ReflowedEditor{panel.size, panel.places, false};
    bool fits = false;
    const ReflowedEditor narrowed = squeezed(panel, width, fits);
    return fits ? narrowed : stacked(panel, width);
}

} // namespace quillory
