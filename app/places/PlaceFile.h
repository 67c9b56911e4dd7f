#pragma once

#include "places/Place.h"

#include <QByteArray>
#include <QIODevice>

namespace quillory {

// A place file is JSON: {"format": "quillory-place", "version": 1, "puzzle": {...},
// "grid": "..." (only for our own lists, enciphered), "play": {...}}. A file is a few
// kilobytes; the cap keeps a foreign file from filling the memory.
inline constexpr int kPlaceVersion = 1;
inline constexpr qint64 kMaxPlaceBytes = 4 * 1024 * 1024;
// Larger than any grid a list or a standard crossword file gives.
inline constexpr int kMaxKeptGridSide = 128;
inline constexpr int kMaxKeptClueLength = 10000;

QByteArray placeJson(const Place& place);
bool writePlace(QIODevice& device, const Place& place);

// A place read back, or why the file holds none: every field is checked, and a grid, a
// letter or an entry that would not fit together refuses the whole file.
struct PlaceRead {
    std::optional<Place> place;
    QString problem; // a phrase: "it is not JSON: ...", "its grid has rows of two lengths"
};

PlaceRead parsePlace(const QByteArray& bytes);
// Reads at most kMaxPlaceBytes from the device; a longer file is refused unread.
PlaceRead readPlace(QIODevice& device);

} // namespace quillory
