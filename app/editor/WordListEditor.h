#pragma once

#include "audio/Announcer.h"
#include "document/EntryRules.h"
#include "document/PuzzleDocument.h"
#include "document/ShownPuzzle.h"
#include "files/EditorServices.h"
#include "files/PuzzleFiles.h"
#include "model/MainFormModel.h"
#include "puzzle/BuildServices.h"
#include "puzzle/GenerationDriver.h"

#include "platform/ModalDialogs.h"
#include <optional>

namespace quillory {

inline const QString kWordsHeading = QStringLiteral("List of Words");
inline const QString kCluesHeading = QStringLiteral("List of Clues");
// An imported list shows slightly different headings.
inline const QString kImportedWordsHeading = QStringLiteral(" List of Words");
inline const QString kImportedCluesHeading = QStringLiteral("list of Clues");

// What Read Current Category says: the list's category, or that the list is new.
QString categoryAnnouncement(const PuzzleDocument& doc);

// The word list editor: adding, deleting and editing words and clues in place, New List,
// Edit List and the save prompts. Every change rebuilds the grid.
class WordListEditor {
public:
    WordListEditor(PuzzleDocument& doc, ShownPuzzle& shown, MainFormModel& form,
                   ModalDialogs& dialogs, GenerationDriver& driver, BuildServices& build,
                   EditorServices& services, Announcer& audio);

    void onAddClicked();
    void onDeleteClicked();
    void deleteWordAt(int row);

    void onWordComboEdited();
    void onClueComboEdited();
    QChar filterWordComboKey(QChar typed) const;
    void onWordComboActivated();
    void onClueComboActivated();
    void onWordComboFocusLost();
    void onClueComboFocusLost();

    void onWordBoxFocused();
    void onClueBoxFocused();
    void onWordBoxFocusLost();
    void onClueBoxFocusLost();

    void newList();
    void onEditListTriggered();
    void enterEditMode();
    void askToSave();
    // A list read from a file replaces the one in the editor: an opened puzzle leaves the
    // combo boxes empty until Edit List, an import shows its list at once. Either way an
    // edit still pending belongs to the list that is gone.
    void forgetShownList();
    void showImportedList();
    void readCategory();
    void onStatusBarTriggered();
    // Follows what the file commands do to the list on screen: the save question before
    // it goes, the empty editor when nothing could be opened, the imported list shown.
    void follow(PuzzleFiles& files);

private:
    // Text typed over a row of one combo box, not yet stored in the list. Each box keeps
    // its own, so a word and a clue typed over one after the other both reach their list.
    struct PendingEdit {
        bool pending = false;
        int row = 0; // the list row typed over; 0 is the heading
        QString text;
    };

    bool addChecksPass(const QString& word);
    bool refuseAdd(const QString& message);
    bool isDuplicate(const QString& word, int exceptRow) const;
    void typedOver(PendingEdit& edit, ListControl& box);
    // Each stores its box's pending edit under the rules Add follows, or refuses it with
    // Add's message and keeps the old text; false when refused.
    bool commitWordEdit();
    bool commitClueEdit();
    bool commitPendingEdits();
    struct CheckedEdit {
        QString text;    // what the list would store
        QString refusal; // the message that refuses it; empty when it may be stored
    };
    CheckedEdit checkedWord(const PendingEdit& edit) const;
    CheckedEdit checkedClue(const PendingEdit& edit) const;
    bool editsAnEntry(const PendingEdit& edit) const;
    // Stores a checked edit in its list and box and selects its row again; nullopt when
    // refused, else whether the entry changed.
    std::optional<bool> commitEdit(PendingEdit& pending, ListControl& box, ListSlots& list,
                                   CheckedEdit checked);
    void dropPendingEdits();
    void storeWord(const QString& word);
    void rebuildAfterChange(bool cue);
    void offerToSave();
    void reportAnswerLength(const QStringList& answers, int row);
    void emptyFileQueue();
    void selectRow(int row);
    void rowClicked(int row);
    void fillCombos(const QString& wordsHeading, const QString& cluesHeading);

    PuzzleDocument& doc_;
    ShownPuzzle& shown_;
    MainFormModel& form_;
    ModalDialogs& dialogs_;
    GenerationDriver& driver_;
    BuildServices& build_;
    EditorServices& services_;
    Announcer& audio_;
    // The row both combo boxes show; it outlives typing over, which leaves no row selected.
    int comboIndex_ = 0;
    PendingEdit wordEdit_;
    PendingEdit clueEdit_;
};

} // namespace quillory
