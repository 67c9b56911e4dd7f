#pragma once

#include <QObject>

#include <functional>

namespace quillory {

// Every dialog of the program (message boxes, file and print dialogs, Speech Settings)
// opens in a font as large as the main window's menus, which grow with the student's
// enlargement, and never smaller than the desktop's own font at that enlargement: a
// student who needs large print in the window needs it in the dialogs too.
class DialogFonts : public QObject {
    Q_OBJECT
public:
    // `windowPointSize` is the size of the window's menu text now; `enlargement` the
    // student's factor.
    DialogFonts(std::function<qreal()> windowPointSize, std::function<double()> enlargement,
                QObject* parent = nullptr);

    // The point size a dialog opened now takes.
    qreal pointSize() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<qreal()> windowPointSize_;
    std::function<double()> enlargement_;
};

} // namespace quillory
