#pragma once

#include <QList>
#include <QString>

namespace quillory {

// A word list installed with the program for the student and the teacher to start with.
struct SampleList {
    QString caption; // the list's category, as the menu shows it
    QString path;
};

// The program folder's samples/ folder.
QString sampleFolder();
// The puzzle files of a folder, sorted by name so the menu keeps its order.
QList<SampleList> sampleLists(const QString& folder);

} // namespace quillory
