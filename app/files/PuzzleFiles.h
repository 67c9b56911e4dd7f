#pragma once

#include "audio/Announcer.h"
#include "document/PuzzleDocument.h"
#include "files/EditorServices.h"
#include "files/LockSettings.h"
#include "files/TextImport.h"
#include "model/MainFormModel.h"
#include "platform/ModalDialogs.h"
#include "platform/SettingsStore.h"
#include "puzzle/BuildServices.h"
#include "puzzle/GenerationDriver.h"

#include <QObject>

#include <optional>

namespace quillory {

inline const QString kPuzzleFilter = QStringLiteral("Quillory (*.qyl)");
// Open takes our lists and the standard crossword files beside them.
inline const QString kOpenFilter = QStringLiteral(
    "Puzzles (*.qyl *.puz *.ipuz);;Quillory (*.qyl);;Crossword files (*.puz *.ipuz)");
inline const QString kTextFilter = QStringLiteral("Quillory (*.txt)");
inline const QString kExportFileName = QStringLiteral("puzzlelist.txt");

// Far more than any file the program writes or a teacher types (a list holds 101 words
// and their clues), yet small enough that a wrong file is refused before it is read into
// memory. A text import may be a long word list of which the first words are taken.
inline constexpr qint64 kPuzzleFileSizeLimit = 1024 * 1024;
inline constexpr qint64 kImportFileSizeLimit = 4 * 1024 * 1024;
inline constexpr qint64 kLastGameFileSizeLimit = 64 * 1024;

// The file commands: Open, Save, Save As, Import and the export, the start-up open and
// the last-game file, and the list lock. It reads and writes through the readers and
// writers of this folder and reports their failures to the user. What becomes of the list
// on screen it tells through its signals, which the editor follows.
class PuzzleFiles : public QObject, public EditorServices {
    Q_OBJECT
public:
    PuzzleFiles(PuzzleDocument& doc, MainFormModel& form, ModalDialogs& dialogs,
                SettingsStore& settings, GenerationDriver& driver, BuildServices& views,
                Announcer& audio);
    void onOpenTriggered();
    // Opens a chosen file as Open does: the save question first when the list was changed.
    void openChosenFile(const QString& path);
    // A file handed over by another start of the program: opened as a chosen one, or the
    // user is told that it does not exist.
    void openHandedOverFile(const QString& path);
    void onSaveTriggered();
    void onImportTriggered();
    void onSetPasswordTriggered();
    void openPuzzleFile(const QString& path);
    // File > Open Sample List: one of the lists installed with the program.
    void openSampleList(const QString& path);
    void writeLastGame();
    void exportWordList();
    // The answer-reveal key acts only on an unlocked list.
    bool listUnlocked() const;

    // EditorServices. saveFile reports a failure; Set Password's save does not.
    void saveFile() override;
    void saveFileAs() override;
    QString masterListPassword() override;
    bool passListLock() override;
    // The recorded number, then "letters".
    void echoLetterCount(int letters) override;

    static QString lastGamePath();

signals:
    // The list on screen is about to give way to another: last chance to save it.
    void listAboutToBeReplaced();
    // The list on screen was replaced by one read from a file.
    void listReplaced();
    // A puzzle file was read whole for an open: its path and bytes name the puzzle.
    void puzzleFileRead(const QString& path, const QByteArray& bytes);
    // No list could be opened: the editor starts a new one.
    void noListOpened();
    // The opened list has no words: the teacher fills it in the editor.
    void emptyListOpened();
    // An imported list replaced the one on screen and is shown at once.
    void listImported();

private:
    // Empty when written, else why not.
    std::optional<QString> writeListTo(const QString& path, bool mustExist);
    void reportSaveFailure(const QString& path, const QString& why);
    std::optional<QString> decipheredPassword() const;

    QString chooseStartFile(const QString& path);
    QString firstPuzzleInFolder() const;
    void beginOpen();
    void showPuzzleFrom(const QByteArray& bytes);
    bool loadPuzzle(const QByteArray& bytes);
    void failOpen(const QString& message, MessageIcon icon);
    void buildChosenView();
    void askBeforeReplacing();
    void replaceListWithFile(const QString& path);
    void replaceWithCrosswordFile(const QString& path, const QByteArray& bytes);
    bool showCrosswordFile(const QString& path, const QByteArray& bytes);

    void replaceWithImport(const QString& path, const TextImportRead& read);
    void reportImportRefusals(const TextImportRead& read);
    void reportNothingImported(const QString& path, const TextImportRead& read);

    QString rememberedFolder(const TextSetting& key) const;
    void rememberFolder(const TextSetting& key, const QString& chosenPath);
    QString proposedSaveName() const;

    PuzzleDocument& doc_;
    MainFormModel& form_;
    ModalDialogs& dialogs_;
    SettingsStore& settings_;
    GenerationDriver& driver_;
    BuildServices& views_;
    Announcer& audio_;
    LockSettings lock_;
};

// The path with its extension replaced, or added when it has none: "words" becomes
// "words.qyl" and "wotxt" becomes "wotxt.qyl".
QString withExtension(const QString& path, const QString& extension);

} // namespace quillory
