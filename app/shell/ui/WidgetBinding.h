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

} // namespace quillory
