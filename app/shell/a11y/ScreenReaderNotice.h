#pragma once

#include "audio/ScreenReaderVoice.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;

namespace quillory {

// The program's words, handed to a running screen reader as a notification: a screen
// reader speaks a notification the moment it is shown, wherever the focus is, and shows
// its text on the braille display for a while. The widget takes no room and no focus; a
// sighted user never sees it.
//
// The name or description of the focused object would be quieter, but this toolkit sends
// the screen reader a change of either without the new text, which the screen reader
// cannot present.
class ScreenReaderNotice final : public QWidget, public ScreenReaderVoice {
    Q_OBJECT
public:
    explicit ScreenReaderNotice(QWidget* window);

    // The voice the announcer holds: it outlives no window, and falls silent (not
    // listening) once the window and its notice are gone.
    std::shared_ptr<ScreenReaderVoice> voice();

    bool listening() const override;
    // The texts given while one event is handled are shown together, once it is done.
    bool say(const QString& text) override;

    // What the screen reader was last given.
    QString shownText() const;

private:
    void present();

    QLabel* words_;
    QString pending_;
};

} // namespace quillory
