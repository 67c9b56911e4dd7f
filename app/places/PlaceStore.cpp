#include "places/PlaceStore.h"

#include "places/PlaceFile.h"
#include "platform/BoundedFileRead.h"
#include "platform/WholeFileSave.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

namespace quillory {
namespace {

Q_LOGGING_CATEGORY(placesLog, "quillory.places", QtInfoMsg)

PlaceLookup notOffered(PlaceLookup::Outcome outcome, const QString& reason) {
    if (outcome == PlaceLookup::Outcome::Ignored)
        qCWarning(placesLog).noquote() << reason;
    else
        qCInfo(placesLog).noquote() << reason;
    return {outcome, std::nullopt, reason};
}

} // namespace

QString PlaceStore::filePathFor(const QString& puzzlePath) const {
    return folder_ + u'/' + placeFileName(puzzlePath);
}

PlaceLookup PlaceStore::find(const PlaceIdentity& puzzle) const {
    using Outcome = PlaceLookup::Outcome;
    const QString path = filePathFor(puzzle.puzzlePath);
    const QString name = QDir::toNativeSeparators(path);
    const BoundedRead read = readRegularFile(path, kMaxPlaceBytes);
    if (read.error == FileReadError::Missing && !QFile::exists(path))
        return {Outcome::NoneKept, std::nullopt, {}};
    if (!read.ok())
        return notOffered(Outcome::Ignored,
                          QStringLiteral("The kept place is ignored: %1")
                              .arg(describeReadError(read.error, path, kMaxPlaceBytes)));
    PlaceRead place = parsePlace(read.bytes);
    if (!place.place)
        return notOffered(
            Outcome::Ignored,
            QStringLiteral("The kept place %1 is ignored: %2.").arg(name, place.problem));
    if (place.place->puzzle.puzzlePath != puzzle.puzzlePath)
        return notOffered(Outcome::Ignored,
                          QStringLiteral("The kept place %1 is ignored: it belongs to %2.")
                              .arg(name, QDir::toNativeSeparators(place.place->puzzle.puzzlePath)));
    if (place.place->puzzle.contentHash != puzzle.contentHash)
        return notOffered(Outcome::Changed,
                          QStringLiteral("The place kept in %1 is not offered: the puzzle file "
                                         "%2 has changed since.")
                              .arg(name, QDir::toNativeSeparators(puzzle.puzzlePath)));
    return {Outcome::Offered, std::move(place.place), {}};
}

std::optional<QString> PlaceStore::save(const Place& place) const {
    if (std::optional<QString> why = makePrivateFolder(folder_))
        return why;
    return writeWholeFile(filePathFor(place.puzzle.puzzlePath), placeJson(place));
}

std::optional<QString> PlaceStore::forget(const QString& puzzlePath) const {
    QFile file(filePathFor(puzzlePath));
    if (!file.exists() || file.remove())
        return std::nullopt;
    return file.errorString();
}

} // namespace quillory
