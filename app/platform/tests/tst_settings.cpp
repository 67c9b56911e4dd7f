#include "platform/KeptSettings.h"
#include "platform/SettingsStore.h"
#include "testing/CallDeadline.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace quillory;

namespace {

// As long as asked, without a byte written: reading it is what would take the time.
bool makeSparseFile(const QString& path, qint64 size) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void absentValueLeavesRegValueAlone();
    void namesAreCaseBlindAndTypesStayApart();
    void booleanReads_data();
    void booleanReads();
    void otherTypesWriteNothing();
    void damagedFileGivesDefaultsAndIsKeptAside();
    void hostileFileIsRefusedAtOnceAndKept_data();
    void hostileFileIsRefusedAtOnceAndKept();
    void fileIsReadOnceAndKept();
    void repeatedNameKeepsItsLastValue();
    void fileIsTheUsersAlone();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString path() const { return dir_->filePath(QStringLiteral("quillory/settings.reg")); }
};

void SettingsTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
}

void SettingsTest::absentValueLeavesRegValueAlone() {
    SettingsStore store(path());
    QVariant regValue = QStringLiteral("before");
    store.readSetting(kSettingsKey, QStringLiteral("SelfVoice"), regValue);
    QCOMPARE(regValue.toString(), QStringLiteral("before"));
    store.createSettingsKey(kSettingsKey);
    store.readSetting(kSettingsKey, QStringLiteral("SelfVoice"), regValue);
    QCOMPARE(regValue.toString(), QStringLiteral("before"));
}

void SettingsTest::namesAreCaseBlindAndTypesStayApart() {
    SettingsStore store(path());
    store.writeSetting(kSettingsKey, QStringLiteral("feedback"), QStringLiteral("False"), REG_SZ);
    store.writeSetting(kSettingsKey, QStringLiteral("FeedBack"), QStringLiteral("True"), REG_SZ);
    store.writeSetting(kSettingsKey, QStringLiteral("Count"), 42u, REG_DWORD);
    store.writeSetting(kSettingsKey, QStringLiteral("Name"), QStringLiteral("42"), REG_SZ);

    QVariant regValue;
    SettingsStore reopened(path());
    reopened.readSetting(kSettingsKey, QStringLiteral("FEEDBACK"), regValue);
    QCOMPARE(regValue, QVariant(QStringLiteral("True")));
    reopened.readSetting(kSettingsKey.toUpper(), QStringLiteral("count"), regValue);
    QCOMPARE(regValue.typeId(), QMetaType::UInt);
    QCOMPARE(regValue.toUInt(), 42u);
    reopened.readSetting(kSettingsKey, QStringLiteral("Name"), regValue);
    QCOMPARE(regValue.typeId(), QMetaType::QString);

    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("[Software\\Pellaro\\Quillory\\Settings]"));
    QCOMPARE(text.count("eedBack\"") + text.count("eedback\""), 1);
}

void SettingsTest::booleanReads_data() {
    QTest::addColumn<QString>("stored"); // empty: not stored at all
    QTest::addColumn<int>("expected");   // -1 absent, 0 false, 1 true
    QTest::addRow("absent") << QString() << -1;
    QTest::addRow("True") << "True" << 1;
    QTest::addRow("False") << "False" << 0;
    QTest::addRow("lower case") << "true" << -1;
    QTest::addRow("number") << "1" << -1;
    QTest::addRow("blank") << " " << -1;
}

void SettingsTest::booleanReads() {
    QFETCH(QString, stored);
    QFETCH(int, expected);
    SettingsStore store(path());
    if (!stored.isEmpty())
        store.writeSetting(kSettingsKey, QStringLiteral("SelfVoice"), stored, REG_SZ);
    QVariant regValue = QStringLiteral("left over from an earlier read");
    const std::optional<bool> value =
        readBooleanSetting(store, regValue, QStringLiteral("selfvoice"));
    QCOMPARE(value.has_value() ? int(*value) : -1, expected);
}

void SettingsTest::otherTypesWriteNothing() {
    SettingsStore store(path());
    store.writeSetting(kSettingsKey, QStringLiteral("Binary"), QStringLiteral("x"), 3);
    QVariant regValue;
    store.readSetting(kSettingsKey, QStringLiteral("Binary"), regValue);
    QVERIFY(!regValue.isValid());
}

void SettingsTest::damagedFileGivesDefaultsAndIsKeptAside() {
    QDir().mkpath(dir_->filePath(QStringLiteral("quillory")));
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x00\xff\xfe garbage \"SelfVoice\"=\"False", 30));
    file.close();

    SettingsStore store(path());
    QVariant regValue;
    QVERIFY(!readBooleanSetting(store, regValue, QStringLiteral("SelfVoice")).has_value());
    store.writeSetting(kSettingsKey, QStringLiteral("feedback"), QStringLiteral("False"), REG_SZ);
    QCOMPARE(readBooleanSetting(store, regValue, QStringLiteral("feedback")), std::optional(false));
    QVERIFY(QFile::exists(path() + QStringLiteral(".damaged")));
}

void SettingsTest::hostileFileIsRefusedAtOnceAndKept_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // %1: the settings file
    QTest::addRow("named pipe") << "fifo"
                                << "%1 is not a regular file.";
    QTest::addRow("endless device") << "device"
                                    << "%1 is not a regular file.";
    QTest::addRow("folder") << "folder"
                            << "%1 is not a regular file.";
    QTest::addRow("10 MB") << "oversize"
                           << "The file %1 is larger than 1 MiB, too large to be read.";
}

// Whatever stands in the settings file's place, start-up goes on at once with the usual
// settings, says why, and keeps the thing aside unread under another name.
void SettingsTest::hostileFileIsRefusedAtOnceAndKept() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QDir().mkpath(dir_->filePath(QStringLiteral("quillory")));
    const QByteArray file = QFile::encodeName(path());
    if (kind == "fifo")
        QCOMPARE(::mkfifo(file.constData(), 0600), 0);
    else if (kind == "device")
        QCOMPARE(::symlink("/dev/zero", file.constData()), 0);
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(path()));
    else
        QVERIFY(makeSparseFile(path(), 10 * 1024 * 1024));
    struct stat before {};
    QCOMPARE(::lstat(file.constData(), &before), 0);
    std::optional<DamagedSettingsNotice> notice;
    {
        const testing::CallDeadline deadline("opening the settings");
        SettingsStore store(path());
        store.createSettingsKey(kSettingsKey);
        QVERIFY(store.value(settings::kSelfVoice));
        store.setValue(settings::kFeedback, false);
        notice = store.takeDamagedNotice();
    }
    QVERIFY(notice.has_value());
    QCOMPARE(notice->reason, reason.arg(path()));
    QCOMPARE(notice->keptAs, path() + QStringLiteral(".damaged"));
    struct stat aside {};
    QCOMPARE(::lstat(QFile::encodeName(notice->keptAs).constData(), &aside), 0);
    QCOMPARE(aside.st_ino, before.st_ino);
    QCOMPARE(aside.st_size, before.st_size);
    // The settings go on in a new file of their own.
    QCOMPARE(SettingsStore(path()).value(settings::kFeedback), false);
    QVERIFY(QFileInfo(path()).isFile());
}

// Start-up reads the file once: what it read holds while the program runs, even when the
// file is replaced underneath. A change written afterwards still keeps what the other
// writer put in the file.
void SettingsTest::fileIsReadOnceAndKept() {
    SettingsStore store(path());
    store.setValue(settings::kSelfVoice, false);
    const SettingsStore copy = store;

    SettingsStore other(dir_->filePath(QStringLiteral("other.reg")));
    other.setValue(settings::kSelfVoice, true);
    other.setValue(settings::kSpeechVoice, QStringLiteral("Tove"));
    QVERIFY(QFile::remove(path()));
    QVERIFY(QFile::copy(other.filePath(), path()));

    QCOMPARE(store.value(settings::kSelfVoice), false);
    QCOMPARE(copy.value(settings::kSelfVoice), false);
    QCOMPARE(store.value(settings::kSpeechVoice), QString());

    store.setValue(settings::kFeedback, false);
    const SettingsStore next(path());
    QCOMPARE(next.value(settings::kFeedback), false);
    QCOMPARE(next.value(settings::kSpeechVoice), QStringLiteral("Tove"));
    QCOMPARE(copy.value(settings::kFeedback), false);
}

void SettingsTest::repeatedNameKeepsItsLastValue() {
    QDir().mkpath(dir_->filePath(QStringLiteral("quillory")));
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Software\\Pellaro\\Quillory\\Settings]\n\"SelfVoice\"=\"False\"\n"
               "\"Feedback\"=\"False\"\n\"SELFVOICE\"=\"True\"\n");
    file.close();
    const SettingsStore store(path());
    QCOMPARE(store.stored(settings::kSelfVoice), std::optional(true));
    QCOMPARE(store.stored(settings::kFeedback), std::optional(false));
}

void SettingsTest::fileIsTheUsersAlone() {
    SettingsStore store(path());
    store.createSettingsKey(kSettingsKey);
    const auto permissions = QFile::permissions(path());
    QVERIFY(permissions & QFileDevice::ReadOwner);
    QVERIFY(!(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
