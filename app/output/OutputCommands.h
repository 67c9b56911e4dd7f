#pragma once

#include "document/PuzzleDocument.h"
#include "document/ShownPuzzle.h"
#include "model/MainFormModel.h"
#include "output/CupsJob.h"
#include "output/LouisTranslator.h"
#include "output/PrintStyle.h"
#include "platform/ModalDialogs.h"
#include "platform/SettingsStore.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

namespace quillory {

// The printer's own font size here, which the printed lists use.
inline constexpr qreal kPrinterFontSize = 12;
// How long the print server may take over each step of handing over a job.
inline constexpr int kJobTimeoutMs = 20000;

// The answer to the line-width or the page-length question as a whole number, a fraction rounded
// (halves to even); 0 for a cancelled box or an empty, zero or non-numeric answer.
int lineWidthAnswer(const std::optional<QString>& answer);

// The braille file written when the user prints to a file: a PDF name, or a name without
// an extension, gets ".brf"; a name with another extension is kept.
QString brailleFilePath(const QString& chosen);

// File > Print and File > Emboss. The pages and the braille document are made from the
// document and the grid model; a job for a print queue is handed to the print server on a
// thread of its own, and the user is told how it went.
class OutputCommands : public QObject {
    Q_OBJECT
public:
    OutputCommands(PuzzleDocument& doc, ShownPuzzle& shown, MainFormModel& form,
                   ModalDialogs& dialogs, SettingsStore& settings, QObject* parent = nullptr);
    ~OutputCommands() override;

    void onPrintTriggered();
    void onPrintAnswerKeyTriggered();
    void onPrintPreviewTriggered();
    void onEmbossTriggered();

    // The print size and the blocked squares' fill: each remembered, its menu item checked,
    // and what the user is to be told returned.
    QString choosePrintSize(PrintSize size);
    QString toggleSolidBlocks();
    // Asks how many lines a braille page holds and remembers the answer; what the user is
    // to be told, or nothing when the question was cancelled.
    std::optional<QString> askBrailleLines();

    // Whether the answers may be printed: an unlocked list, or its password given.
    std::function<bool()> answersAllowed;

    // The print server jobs go to; the system's own unless set.
    void setPrintServer(const CupsServer& server) { server_ = server; }
    int jobsRunning() const { return static_cast<int>(jobs_.size()); }

signals:
    // A job was handed over, or failed to be, and the user has been told.
    void jobFinished();

private:
    bool puzzleOnScreen(const QString& nothingText);
    void printPages(bool answerKey);
    int askLineWidth();
    LouisTranslator* readyTranslator();
    void showPrintChoices();
    void writeBrailleFile(const QString& path, const QByteArray& bytes);
    void sendInBackground(const CupsJob& job, const QString& sentText);
    void tell(const QString& text, MessageIcon icon = MessageIcon::Information);

    PuzzleDocument& doc_;
    ShownPuzzle& shown_;
    MainFormModel& form_;
    ModalDialogs& dialogs_;
    SettingsStore& settings_;
    CupsServer server_;
    std::unique_ptr<LouisTranslator> translator_;
    QList<QPointer<QThread>> jobs_;
};

} // namespace quillory
