#pragma once

#include <QString>

namespace quillory {

// A value kept under the program's settings key, named and typed in one place, with what
// counts when it is missing. Names compare without regard to case, so a file written under
// another spelling of a name still reads, and a rewrite keeps the spelling in the file.
struct BooleanSetting { // kept as the text "True" or "False"
    QString name;
    bool fallback;
};
struct TextSetting {
    QString name;
    QString fallback;
};
struct NumberSetting { // kept as a 32-bit number; a number written as text reads too
    QString name;
    int fallback;
};

// A fraction kept as text with two decimals; a value outside [low, high] is brought to the
// nearer limit, and text that is no finite number counts as missing.
struct FractionSetting {
    QString name;
    double fallback;
    double low;
    double high;
};

namespace settings {

// View > Feedback. Earlier versions read it as "feedback" and wrote it as "FeedBack": one
// value, since names compare without regard to case.
inline const BooleanSetting kFeedback{QStringLiteral("FeedBack"), true};
inline const BooleanSetting kSelfVoice{QStringLiteral("SelfVoice"), true};
// The size of everything on screen, in percent.
inline const NumberSetting kEnlargement{QStringLiteral("Enlargement"), 100};
// View > Colours: the scheme's name, "standard" following the desktop.
inline const TextSetting kColourScheme{QStringLiteral("ColourScheme"), QStringLiteral("standard")};
// The folders the Open, Save As and Import dialogs last chose from; empty means the
// puzzle folder.
inline const TextSetting kOpenFolder{QStringLiteral("oCurDir"), {}};
inline const TextSetting kSaveFolder{QStringLiteral("sCurDir"), {}};
inline const TextSetting kImportFolder{QStringLiteral("ICurDir"), {}};
// A site's own list-lock cipher key and master value; empty means the built-in ones.
inline const TextSetting kCipherKey{QStringLiteral("CipherKey"), {}};
inline const TextSetting kMasterPassword{QStringLiteral("MasterPassword"), {}};
// Where Check for Updates reads the feed: a file path or an https address.
inline const TextSetting kUpdateFeed{QStringLiteral("UpdateFeed"), {}};
inline const NumberSetting kEmbossLinesPerPage{QStringLiteral("EmbossLinesPerPage"), 25};
// The printed puzzle's size ("standard", "large", "extra-large") and whether blocked
// squares print solid black rather than hatched.
inline const TextSetting kPrintSize{QStringLiteral("PrintSize"), QStringLiteral("standard")};
inline const BooleanSetting kPrintSolidBlocks{QStringLiteral("PrintSolidBlocks"), false};
// Tools > Screen Reader Reads Grid; missing means the question is asked when a screen
// reader is found running.
inline const BooleanSetting kScreenReaderReadsGrid{QStringLiteral("ScreenReaderReadsGrid"), false};
// How the self-voicing voice sounds. An empty engine is the first that starts, an empty
// voice the engine's default; rate and pitch run from -1 to 1, volume from 0 to 1.
inline const TextSetting kSpeechEngine{QStringLiteral("SpeechEngine"), {}};
inline const TextSetting kSpeechVoice{QStringLiteral("SpeechVoice"), {}};
inline const FractionSetting kSpeechRate{QStringLiteral("SpeechRate"), 0.0, -1.0, 1.0};
inline const FractionSetting kSpeechPitch{QStringLiteral("SpeechPitch"), 0.0, -1.0, 1.0};
inline const FractionSetting kSpeechVolume{QStringLiteral("SpeechVolume"), 1.0, 0.0, 1.0};
// The braille translation tables, as a table list; empty means the program's default.
inline const TextSetting kBrailleTable{QStringLiteral("BrailleTable"), {}};

} // namespace settings
} // namespace quillory
