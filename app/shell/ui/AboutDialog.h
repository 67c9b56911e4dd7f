#pragma once

#include <QDialog>

#include <functional>

namespace quillory {

// The about box: the program's name, version, notice and description. `shown` runs the
// first time it is on screen, so the texts can be read aloud then.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(const QString& caption, const QString& title, const QString& description,
                std::function<void()> shown, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<void()> shown_;
};

} // namespace quillory
