#include "output/OutputCommands.h"

#include "output/AnswerKey.h"
#include "output/EmbossDocument.h"
#include "output/PrintLayout.h"
#include "output/PuzzleOutput.h"
#include "platform/WholeFileSave.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <cmath>

namespace quillory {
namespace {

// The queue's name stands apart from the sentence: a queue may well be called "embosser".
QString sentTo(const QString& sentence, const CupsJob& job) {
    return sentence + QStringLiteral(" Print queue: ") + job.queue + u'.';
}

QString jobTitle(const QString& title) {
    return title.isEmpty() ? QStringLiteral("Quillory puzzle") : title;
}

} // namespace

int lineWidthAnswer(const std::optional<QString>& answer) {
    if (!answer)
        return 0;
    bool numeric = false;
    const double value = answer->trimmed().toDouble(&numeric);
    if (!numeric || !std::isfinite(value))
        return 0;
    if (std::abs(value) > 1e6)
        return -1; // a number, but no line width
    return static_cast<int>(std::nearbyint(value));
}

QString brailleFilePath(const QString& chosen) {
    const QFileInfo file(chosen);
    const QString suffix = file.suffix().toLower();
    if (!suffix.isEmpty() && suffix != QLatin1String("pdf"))
        return chosen;
    const QString base = suffix.isEmpty() ? chosen : chosen.left(chosen.size() - suffix.size() - 1);
    return base + QStringLiteral(".brf");
}

OutputCommands::OutputCommands(PuzzleDocument& doc, ShownPuzzle& shown, MainFormModel& form,
                               ModalDialogs& dialogs, SettingsStore& settings, QObject* parent)
    : QObject(parent), doc_(doc), shown_(shown), form_(form), dialogs_(dialogs),
      settings_(settings) {
    showPrintChoices();
}

// A job still being handed over is let finish: it is bounded by the server's time limit.
OutputCommands::~OutputCommands() {
    for (const QPointer<QThread>& job : jobs_) {
        if (job)
            job->wait();
    }
}

void OutputCommands::tell(const QString& text, MessageIcon icon) {
    dialogs_.messageBox(text, MessageButtons::Ok, icon);
}

bool OutputCommands::puzzleOnScreen(const QString& nothingText) {
    if (form_.gridControl.isVisible() && form_.grid.rows() > 0 && form_.grid.cols() > 0)
        return true;
    tell(nothingText);
    return false;
}

void OutputCommands::onPrintTriggered() {
    printPages(false);
}

// A locked list's answers are printed only for someone who knows its password.
void OutputCommands::onPrintAnswerKeyTriggered() {
    if (!puzzleOnScreen(QStringLiteral("There is no puzzle on screen to print an answer key of.")))
        return;
    if (const std::optional<QString> why = missingAnswerKey(doc_)) {
        tell(*why);
        return;
    }
    // A crossword file has no password to keep its answers behind.
    if (!doc_.crosswordSource.standardFile && answersAllowed && !answersAllowed())
        return;
    printPages(true);
}

void OutputCommands::onPrintPreviewTriggered() {
    if (!puzzleOnScreen(QStringLiteral("There is no puzzle on screen to preview.")))
        return;
    const PrintInput input = printInputFor(doc_, shown_, false, printStyleSetting(settings_));
    dialogs_.printPreview(jobTitle(input.title),
                          [input](QPrinter& printer) { printPuzzle(printer, input); });
}

void OutputCommands::printPages(bool answerKey) {
    if (!answerKey && !puzzleOnScreen(QStringLiteral("There is no puzzle on screen to print.")))
        return;
    const std::optional<PrintChoice> choice = dialogs_.printDialog({});
    if (!choice)
        return;
    const PrintInput input = printInputFor(doc_, shown_, answerKey, printStyleSetting(settings_));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setDocName(jobTitle(input.title));
    if (choice->paperSizeMm.isValid())
        printer.setPageSize(QPageSize(choice->paperSizeMm, QPageSize::Millimeter));
    // For a print queue the pages go to the server as a PDF document.
    std::unique_ptr<QTemporaryDir> spool;
    QString pdfPath = choice->outputFileName;
    if (pdfPath.isEmpty()) {
        spool = std::make_unique<QTemporaryDir>();
        pdfPath = spool->filePath(QStringLiteral("puzzle.pdf"));
    }
    printer.setOutputFileName(pdfPath);
    const QString what =
        answerKey ? QStringLiteral("The answer key") : QStringLiteral("The puzzle");
    if (!printPuzzle(printer, input)) {
        tell(what + QStringLiteral(" could not be printed: ") + pdfPath +
                 QStringLiteral(" could not be written."),
             MessageIcon::Critical);
        return;
    }
    if (!spool) {
        tell(what + QStringLiteral(" was printed to ") + pdfPath + QStringLiteral("."));
        return;
    }
    QFile pdf(pdfPath);
    if (!pdf.open(QIODevice::ReadOnly)) {
        tell(what + QStringLiteral(" could not be printed: ") + pdf.errorString(),
             MessageIcon::Critical);
        return;
    }
    const CupsJob job{choice->printerName, printer.docName(), pdf.readAll(), kPdfFormat,
                      choice->copies};
    sendInBackground(job, sentTo(what + QStringLiteral(" was sent to the printer."), job));
}

int OutputCommands::askLineWidth() {
    for (;;) {
        const int answer = lineWidthAnswer(dialogs_.inputBox(
            QStringLiteral("Enter number of characters per line"),
            QStringLiteral("Number of Characters Per Line"), QStringLiteral("40"), false));
        if (answer == 0 || answer == 30 || answer == 40)
            return answer;
        dialogs_.messageBox(QStringLiteral("Please enter either 30 or 40"), MessageButtons::Ok,
                            MessageIcon::Exclamation);
    }
}

LouisTranslator* OutputCommands::readyTranslator() {
    const QString tables = brailleTableSetting(settings_);
    if (!translator_ || translator_->tableList() != tables)
        translator_ = std::make_unique<LouisTranslator>(tables);
    if (translator_->isReady())
        return translator_.get();
    tell(QStringLiteral("The braille tables \"") + tables +
             QStringLiteral("\" could not be loaded, so nothing was embossed."),
         MessageIcon::Critical);
    return nullptr;
}

void OutputCommands::showPrintChoices() {
    const PrintStyle style = printStyleSetting(settings_);
    MainMenu& menu = form_.menu;
    menu.mnuFilePrintStandard->setChecked(style.size == PrintSize::Standard);
    menu.mnuFilePrintLarge->setChecked(style.size == PrintSize::Large);
    menu.mnuFilePrintExtraLarge->setChecked(style.size == PrintSize::ExtraLarge);
    menu.mnuFilePrintSolidBlocks->setChecked(style.solidBlocks);
}

QString OutputCommands::choosePrintSize(PrintSize size) {
    settings_.setValue(settings::kPrintSize, printSizeName(size));
    showPrintChoices();
    return printSizeAnnouncement(size);
}

QString OutputCommands::toggleSolidBlocks() {
    const bool solid = !printStyleSetting(settings_).solidBlocks;
    settings_.setValue(settings::kPrintSolidBlocks, solid);
    showPrintChoices();
    return solid ? QStringLiteral("Blocked squares print solid black.")
                 : QStringLiteral("Blocked squares print hatched in grey.");
}

std::optional<QString> OutputCommands::askBrailleLines() {
    for (;;) {
        const int answer = lineWidthAnswer(
            dialogs_.inputBox(QStringLiteral("Enter number of lines per braille page (20 to 28)"),
                              QStringLiteral("Lines Per Braille Page"),
                              QString::number(brailleLinesSetting(settings_)), false));
        if (answer == 0)
            return std::nullopt;
        if (answer >= kLeastBrailleLines && answer <= kMostBrailleLines) {
            settings_.setValue(settings::kEmbossLinesPerPage, answer);
            return QStringLiteral("Braille pages of %1 lines.").arg(answer);
        }
        dialogs_.messageBox(QStringLiteral("Please enter a number from 20 to 28"),
                            MessageButtons::Ok, MessageIcon::Exclamation);
    }
}

void OutputCommands::onEmbossTriggered() {
    if (!puzzleOnScreen(QStringLiteral("There is no puzzle on screen to emboss.")))
        return;
    const int visibleColumns = puzzleSheet(doc_, shown_).cols();
    const int width = askLineWidth();
    if (width == 0)
        return;
    const std::optional<PrintChoice> choice = dialogs_.printDialog({});
    if (!choice)
        return;
    if (visibleColumns > width) {
        dialogs_.messageBox(
            QStringLiteral("The number of columns exceed the number of characters per line!"),
            MessageButtons::Ok, MessageIcon::Critical);
        return;
    }
    LouisTranslator* translator = readyTranslator();
    if (!translator)
        return;
    const QByteArray bytes =
        embossedPuzzle(doc_, shown_, *translator, {width, brailleLinesSetting(settings_)});
    if (!choice->outputFileName.isEmpty()) {
        writeBrailleFile(brailleFilePath(choice->outputFileName), bytes);
        return;
    }
    const CupsJob job{choice->printerName, jobTitle(outputTitle(doc_)), bytes, kRawFormat,
                      choice->copies};
    sendInBackground(job,
                     sentTo(QStringLiteral("The braille document was sent to the embosser."), job));
}

void OutputCommands::writeBrailleFile(const QString& path, const QByteArray& bytes) {
    const std::optional<QString> failure = writeWholeFile(path, bytes);
    if (!failure) {
        tell(QStringLiteral("The braille document was written to ") + path + QStringLiteral("."));
        return;
    }
    tell(QStringLiteral("The braille document could not be written to ") + path +
             QStringLiteral(": ") + *failure + QStringLiteral("."),
         MessageIcon::Critical);
}

// The print server may be slow or gone: the window keeps answering while it is asked.
void OutputCommands::sendInBackground(const CupsJob& job, const QString& sentText) {
    auto result = std::make_shared<CupsJobResult>();
    QThread* thread = QThread::create(
        [job, server = server_, result] { *result = sendCupsJob(server, job, kJobTimeoutMs); });
    connect(thread, &QThread::finished, this, [this, thread, result, sentText, job] {
        jobs_.removeAll(thread);
        thread->deleteLater();
        if (result->sent)
            tell(sentText);
        else
            tell(QStringLiteral("The job could not be sent to ") + job.queue +
                     QStringLiteral(": ") + result->error + QStringLiteral("."),
                 MessageIcon::Critical);
        emit jobFinished();
    });
    jobs_.append(thread);
    thread->start();
}

} // namespace quillory
