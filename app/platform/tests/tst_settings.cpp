#include "platform/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quillory;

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

void SettingsTest::fileIsTheUsersAlone() {
    SettingsStore store(path());
    store.createSettingsKey(kSettingsKey);
    const auto permissions = QFile::permissions(path());
    QVERIFY(permissions & QFileDevice::ReadOwner);
    QVERIFY(!(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
