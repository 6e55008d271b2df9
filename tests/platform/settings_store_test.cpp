#include "platform/settings_store.h"
#include "support/file_size_limit.h"
#include "support/temp_folders.h"

#include <QSettings>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

using platform::IniSettingsStore;
using testsupport::TempFolder;

// The file written must read back through QSettings as the very texts that were set.
TEST(IniSettingsStore, WritesTextsThatQSettingsReadsBackUnchanged)
{
    const QStringList values = {
        "", " leading", "trailing ", "a, b", "x;y", "k=v", "\"quoted\"", "back\\slash",
        "@at", "@@", "tab\there", "two\r\nlines", QString("\x01" "abc"), "#hash", "[x]",
        QString::fromUtf8("Z\xC3\xBCrich \xE6\x97\xA5 \xF0\x9F\x98\x80"), "C:\\GAMES\\DUKE3D\\",
    };
    TempFolder t;
    const QString file = t.file("BRENVAV1.ini");
    {
        IniSettingsStore store(file);
        for (int i = 0; i < values.size(); ++i)
            store.set("DMPlayerNames", QString("Name %1").arg(i), values[i]);
        store.set(QString::fromUtf8("Sekti\xC3\xB6n 2"), "E1L1M", "MAP.MAP");
        ASSERT_TRUE(store.flush());
    }
    QSettings qt(file, QSettings::IniFormat);
    const IniSettingsStore again(file);
    for (int i = 0; i < values.size(); ++i) {
        const QString name = QString("Name %1").arg(i);
        EXPECT_EQ(qt.value("DMPlayerNames/" + name).toString(), values[i]) << i;
        EXPECT_EQ(again.get("dmplayernames", name), values[i]) << i;
    }
    EXPECT_EQ(qt.value(QString::fromUtf8("Sekti\xC3\xB6n 2/E1L1M")).toString(), "MAP.MAP");
    EXPECT_EQ(qt.status(), QSettings::NoError);
}

TEST(IniSettingsStore, AFullDiskFailsTheFlushAndKeepsTheOldFile)
{
    TempFolder t;
    const QString file = t.file("BRENVAV1.ini");
    {
        IniSettingsStore store(file);
        store.set("Paths", "Duke3DPath", "/games/duke3d");
        ASSERT_TRUE(store.flush());
    }
    const QByteArray old = t.read("BRENVAV1.ini");
    IniSettingsStore store(file);
    for (int i = 0; i < 500; ++i)
        store.set("DMPlayerNames", QString("Name %1").arg(i), "A player of the DukeMatch games");
    QString error;
    bool flushed = true;
    {
        const testsupport::FileSizeLimit limit(4096);
        flushed = store.flush(&error);
    }
    EXPECT_FALSE(flushed);
    EXPECT_EQ(error.count(file), 1) << qPrintable(error);
    EXPECT_EQ(error.count(QString::fromLocal8Bit(std::strerror(EFBIG))), 1) << qPrintable(error);
    EXPECT_EQ(t.read("BRENVAV1.ini"), old);
    EXPECT_TRUE(store.flush()) << "the values wait for the next write";
}

// A damaged file read at the start is no reason to call a later, whole write a failure.
TEST(IniSettingsStore, ADamagedFileReadIsNoFailedWrite)
{
    TempFolder t;
    const QString file = t.write("BRENVAV1.ini", "[Paths]\nDuke3DPath=/games/duke3d\n[Broken\n=\n%ZZ=1\n");
    ASSERT_NE(QSettings(file, QSettings::IniFormat).status(), QSettings::NoError)
        << "the fixture must be a file QSettings calls damaged";
    IniSettingsStore store(file);
    EXPECT_EQ(store.get("Paths", "Duke3DPath"), "/games/duke3d");
    store.set("Preferences", "ShowSplash", "1");
    QString error;
    EXPECT_TRUE(store.flush(&error)) << qPrintable(error);
    EXPECT_EQ(IniSettingsStore(file).get("Preferences", "ShowSplash"), "1");

    const QString unwritable = t.write("file", "x") + "/BRENVAV1.ini";
    IniSettingsStore nowhere(unwritable);
    nowhere.set("Preferences", "ShowSplash", "1");
    EXPECT_FALSE(nowhere.flush(&error));
    EXPECT_EQ(error.count(unwritable), 1) << qPrintable(error);
    EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))))
        << "the folder cannot be made: " << qPrintable(error);
}

// Many values come back as set, in any letter case (the time this takes is measured by the
// settings benchmark).
TEST(IniSettingsStore, ManyValuesSaveAndLoadBack) {
    TempFolder t;
    const QString file = t.file("BRENVAV1.ini");
    const int names = 40'000;
    {
        IniSettingsStore store(file);
        for (int i = 0; i < names; ++i)
            store.set("DMPlayerNames", QString("Name %1").arg(i), QString("Player %1").arg(i));
        ASSERT_TRUE(store.flush());
    }
    const IniSettingsStore store(file);
    for (int i = 0; i < names; ++i)
        ASSERT_EQ(store.get("dmplayernames", QString("name %1").arg(i)),
                  QString("Player %1").arg(i));
}
