#include "export/ConsoleDialogs.h"

namespace quillory {

MessageAnswer ConsoleDialogs::showMessageBox(const QString& text, MessageButtons buttons,
                                             MessageIcon icon, const QString& title) {
    (void)icon;
    (void)title;
    err_ << "wrenly: " << text << Qt::endl;
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::OkCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::No;
    }
    return MessageAnswer::Ok;
}

} // namespace quillory
