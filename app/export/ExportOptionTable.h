#pragma once

#include "export/ExportArguments.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace quillory {

// One option of the export: how it is written, what its value is called, its lines in
// --help, and how it goes into the options. A new option is one more row of the table.
struct ExportOptionRow {
    QStringList names; // a letter is written -o, a word --output
    QString valueName; // empty for a switch that takes no value
    QString help;      // its lines in --help, parted by "\n"
    // Takes the value (empty for a switch) into the options; the reason when it is wrong.
    std::function<std::optional<QString>(const QString& value, ExportOptions& options)> read;
};

// Every option of the export, in the order --help lists them and their values are checked.
const std::vector<ExportOptionRow>& exportOptionTable();

// "-o" for a letter, "--output" for a word.
QString spelledOption(const QString& name);

} // namespace quillory
