#pragma once

#include <QString>

namespace quillory {

// What the word list editor asks of the puzzle files, the list lock and the play echo.
class EditorServices {
public:
    virtual ~EditorServices() = default;

    virtual void saveFile() = 0;
    virtual void saveFileAs() = 0;
    // The enciphered master password a new list starts with.
    virtual QString masterListPassword() = 0;
    // Asks for the list password when the list has one; true when editing may go on.
    virtual bool passListLock() = 0;
    // Says a number from the recorded number files, then the "letters" prompt.
    virtual void echoLetterCount(int letters) = 0;
};

} // namespace quillory
