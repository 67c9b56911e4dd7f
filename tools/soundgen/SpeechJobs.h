#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <vector>

namespace soundgen {

// A speaker of the recorded files: a synthesizer voice and how it is set.
struct Speaker {
    QString espeakVoice; // voice+variant, e.g. "en-us+m3"
    int wordsPerMinute = 160;
    int pitch = 50; // 0..99
};

// One clip to record: what to say (as SSML body) and where the wave file goes.
struct SpeechJob {
    QString output;
    Speaker speaker;
    QString ssml;
};

using Table = QList<QPair<QString, QString>>; // key, text

// "key<TAB>text" lines; blank lines and lines starting with "#" are skipped.
Table readTable(const QString& path);

// Whether a character of the 8-bit code page gets a letter file: every one but the
// control characters.
bool hasLetterFile(QChar character);

// One clip per character of the 8-bit code page, named by its code in
// upper-case hexadecimal, plus the extra keys of `names` (such as "38s"). A character
// with an entry in `names` says that text; any other is spelled as a character.
std::vector<SpeechJob> letterJobs(const Speaker& speaker, const QString& folder,
                                  const Table& names);
// N + "t.wav" said as the end of a phrase and N + "p.wav" as its continuation.
std::vector<SpeechJob> numberJobs(const Speaker& speaker, const QString& folder, int highest);
// key + ".wav" saying the text.
std::vector<SpeechJob> phraseJobs(const Speaker& speaker, const QString& folder,
                                  const Table& phrases);

// Records every job with espeak-ng, at most `parallel` at a time, then trims,
// levels and writes each clip. Throws std::runtime_error on the first failure.
void runSpeechJobs(const std::vector<SpeechJob>& jobs, int parallel);

} // namespace soundgen
