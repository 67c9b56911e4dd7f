#pragma once

#include "model/ControlState.h"
#include "model/StatusBarModel.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QStatusBar;
class QWidget;

namespace quillory {

// Each binding mirrors a control model into its widget, and what the user types or
// picks back into the model.
void bindVisibility(ControlState& model, QWidget* widget);
void bindLabel(ControlState& model, QLabel* label);
void bindLineEdit(ControlState& model, QLineEdit* edit);
void bindButton(ControlState& model, QAbstractButton* button);
void bindComboBox(ListControl& model, QComboBox* combo);
void bindListView(ListControl& model, QListView* list);
void bindStatusBar(StatusBarModel& model, QStatusBar* bar);
// Places the widget where its model says, in twips at 15 to the pixel, in its model's
// font size. A label takes the size of its text, which is written back to the model so
// that the layout pass can centre it.
void bindGeometry(ControlState& model, QWidget* widget);
// Puts the widget where its model says once, in its model's font size.
void applyGeometry(ControlState& model, QWidget* widget);

inline constexpr int kTwipsPerPixel = 15;

} // namespace quillory
