#include "crosswordfiles/IpuzReader.h"

#include "crosswordfiles/CappedDeviceRead.h"
#include "crosswordfiles/CrosswordAssembly.h"
#include "crosswordfiles/IpuzClues.h"
#include "crosswordfiles/IpuzGrid.h"
#include "crosswordfiles/IpuzText.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace quillory {
namespace {

const QString kCrosswordKind = QStringLiteral("http://ipuz.org/crossword");

// A kind is named with an optional "#version"; kinds that build on the crossword add a
// path to it ("http://ipuz.org/crossword/crypticcrossword#1").
bool isKind(const QString& kind, const QString& base) {
    const QString name = kind.section(u'#', 0, 0);
    return name == base || name.startsWith(base + u'/');
}

std::optional<CrosswordFileRead> refuseOtherKinds(const QJsonObject& root) {
    const QString version = root.value(QLatin1String("version")).toString();
    if (root.contains(QLatin1String("version")) && version != QLatin1String("http://ipuz.org/v1") &&
        version != QLatin1String("http://ipuz.org/v2"))
        return CrosswordFileRead::refused(
            CrosswordRefusal::UnknownVersion,
            QStringLiteral("The file is of ipuz version \u201c%1\u201d, which this program "
                           "does not read.")
                .arg(version));
    const QJsonArray kinds = root.value(QLatin1String("kind")).toArray();
    bool crossword = false;
    for (const QJsonValue& kind : kinds) {
        if (isKind(kind.toString(), kCrosswordKind + QStringLiteral("/diagramless")))
            return CrosswordFileRead::refused(
                CrosswordRefusal::Diagramless,
                QStringLiteral("Diagramless crosswords cannot be played yet: the file does "
                               "not show where the blocks are."));
        crossword = crossword || isKind(kind.toString(), kCrosswordKind);
    }
    if (crossword)
        return std::nullopt;
    const QString named = kinds.isEmpty() ? QString() : kinds.first().toString();
    return CrosswordFileRead::refused(
        CrosswordRefusal::NotACrossword,
        named.isEmpty() ? QStringLiteral("The ipuz file does not say that it holds a crossword.")
                        : QStringLiteral("The file holds a puzzle of the kind \u201c%1\u201d, "
                                         "not a crossword.")
                              .arg(named));
}

std::optional<QJsonObject> parse(const QByteArray& bytes, CrosswordFileRead& refusal) {
    const std::optional<QString> text = decodeUtf8(bytes);
    if (!text) {
        refusal = CrosswordFileRead::refused(
            CrosswordRefusal::NotUtf8,
            QStringLiteral("The ipuz file is not UTF-8 text, so it cannot be read."));
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(withoutJsonpWrapper(*text).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        refusal = CrosswordFileRead::refused(
            CrosswordRefusal::Malformed,
            QStringLiteral("The file is not an ipuz crossword: its text is not a JSON object (%1).")
                .arg(error.error != QJsonParseError::NoError ? error.errorString()
                                                             : QStringLiteral("no object")));
        return std::nullopt;
    }
    return document.object();
}

QString textField(const QJsonObject& root, const char* key) {
    return plainText(root.value(QLatin1String(key)).toString());
}

} // namespace

CrosswordFileRead readIpuz(QIODevice& device) {
    CrosswordFileRead refusal;
    const std::optional<QByteArray> bytes = readCapped(device, kMaxCrosswordFileBytes, refusal);
    if (!bytes)
        return refusal;
    const std::optional<QJsonObject> root = parse(*bytes, refusal);
    if (!root)
        return refusal;
    if (std::optional<CrosswordFileRead> other = refuseOtherKinds(*root))
        return *other;
    std::optional<GridDraft> grid;
    DraftDetails details{textField(*root, "title"),
                         textField(*root, "author"),
                         textField(*root, "copyright"),
                         textField(*root, "notes"),
                         false,
                         false};
    if (std::optional<CrosswordFileRead> failed = readIpuzGrid(*root, grid, details.solutionGiven))
        return *failed;
    QVector<DraftClue> clues;
    if (std::optional<CrosswordFileRead> failed = readIpuzClues(*root, clues))
        return *failed;
    return assembleCrossword(*grid, clues, details);
}

} // namespace quillory
