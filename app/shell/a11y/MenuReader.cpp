#include "shell/a11y/MenuReader.h"

#include <QKeySequence>
#include <QMenu>

namespace quillory {
namespace {

QString caption(const QString& text) {
    QString words = text;
    return words.remove(u'&');
}

void say(Announcer& audio, const QString& words) {
    if (audio.selfVoicing && !audio.screenReaderListening())
        audio.announce(Cue::spoken(words));
}

} // namespace

QString menuItemWords(const QAction& item) {
    QString words = caption(item.text());
    if (item.isCheckable())
        words += item.isChecked() ? QStringLiteral(", checked") : QStringLiteral(", not checked");
    if (!item.isEnabled())
        words += QStringLiteral(", unavailable");
    if (!item.shortcut().isEmpty())
        words += QStringLiteral(", ") + item.shortcut().toString(QKeySequence::NativeText);
    return words;
}

void MenuReader::watch(QMenu* menu, Announcer& audio) {
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &audio] {
        say(audio, caption(menu->title()) + QStringLiteral(" menu"));
    });
    QObject::connect(menu, &QMenu::hovered, menu, [&audio](QAction* item) {
        if (!item->isSeparator())
            say(audio, menuItemWords(*item));
    });
}

} // namespace quillory
