#pragma once

#include <QAction>
#include <QList>
#include <QObject>
#include <QString>

namespace quillory {

// One menu of the menu bar: its caption and its items in order, separators included.
struct MenuModel {
    QString name;
    QString caption;
    QList<QAction*> items;
};

// The main window's whole menu bar as actions: each command, with its caption, shortcut
// and initial enabled and checked state, is one QAction found by its object name, so
// the menu, the shortcut and the tests all reach the same command.
class MainMenu : public QObject {
    Q_OBJECT
public:
    explicit MainMenu(QObject* parent = nullptr);

    const QList<MenuModel>& menus() const { return menus_; }
    // The item of that object name (mnuFileNew, ...); never null for a known name.
    QAction* item(const QString& name) const;

private:
    QList<MenuModel> menus_;
};

} // namespace quillory
