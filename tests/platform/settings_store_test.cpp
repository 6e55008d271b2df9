#include "platform/file_names.h"
#include "platform/settings_store.h"
#include "support/file_size_limit.h"
#include "support/temp_folders.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

using platform::IniSettingsStore;
using testsupport::TempFolder;

// The file written must read back through QSettings as the very texts that were set.
TEST(IniSettingsStore, WritesTextsThatQSettingsReadsBackUnchanged) {
    const QStringList values = {
        "",
        " leading",
        "trailing ",
        "a, b",
        "x;y",
        "k=v",
        "\"quoted\"",
        "back\\slash",
        "@at",
        "@@",
        "tab\there",
        "two\r\nlines",
        QString("\x01"
                "abc"),
        "#hash",
        "[x]",
        QString::fromUtf8("Z\xC3\xBCrich \xE6\x97\xA5 \xF0\x9F\x98\x80"),
        "C:\\GAMES\\DUKE3D\\",
        // A byte order mark where the reading starts, after a quote or an escape.
        QChar(0xFEFF) + QString("mark"),
        QString(QChar(0)) + QChar(0xFEFF) + QChar(0),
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

TEST(IniSettingsStore, AFullDiskFailsTheFlushAndKeepsTheOldFile) {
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
TEST(IniSettingsStore, ADamagedFileReadIsNoFailedWrite) {
    TempFolder t;
    const QString file =
        t.write("BRENVAV1.ini", "[Paths]\nDuke3DPath=/games/duke3d\n[Broken\n=\n%ZZ=1\n");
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

namespace {

// The section heads and value names of an INI text, in file order.
QStringList layout(const QByteArray& text) {
    QStringList names;
    for (const QByteArray& line : text.split('\n'))
        if (!line.isEmpty())
            names << QString::fromUtf8(line.contains('=') ? line.left(line.indexOf('=')) : line);
    return names;
}

} // namespace

// A file keeps its sections and names where they stand, however often it is read and
// written back.
TEST(IniSettingsStore, KeepsTheFileOrderOverSavesAndLoads) {
    TempFolder t;
    const QString file = t.file("BRENVAV1.ini");
    {
        IniSettingsStore store(file);
        store.set("Paths", "MapPath", "/maps");
        store.set("Paths", "CONPath", "/con");
        store.set("LevelList", "E1L1M", "A.MAP");
        store.set("Preferences", "SPVirtual", "True");
        store.set("Preferences", "AutoClean", "0");
        ASSERT_TRUE(store.flush());
    }
    const QStringList first = layout(t.read("BRENVAV1.ini"));
    ASSERT_EQ(first, QStringList({"[Paths]", "MapPath", "CONPath", "[LevelList]", "E1L1M",
                                  "[Preferences]", "SPVirtual", "AutoClean"}));
    for (const char* value : {"1", "0"}) {
        IniSettingsStore store(file);
        store.set("preferences", "autoclean", value);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(layout(t.read("BRENVAV1.ini")), first) << "after writing " << value;
    }
}

// A value rewritten at the same size within the same file time reads back as written.
TEST(IniSettingsStore, ARewriteOfTheSameSizeReadsBackAtOnce) {
    TempFolder t;
    const QString file = t.file("BRENVAV1.ini");
    for (const char* value : {"1", "0", "1"}) {
        QFile info(file);
        const QDateTime before =
            info.exists() ? info.fileTime(QFile::FileModificationTime) : QDateTime();
        {
            IniSettingsStore store(file);
            store.set("Preferences", "CleanMap", value);
            ASSERT_TRUE(store.flush());
        }
        if (before.isValid()) {
            QFile again(file);
            ASSERT_TRUE(again.open(QIODevice::ReadWrite));
            ASSERT_TRUE(again.setFileTime(before, QFile::FileModificationTime));
        }
        EXPECT_EQ(IniSettingsStore(file).get("Preferences", "CleanMap"), value);
    }
}

// Files that QSettings wrote (older copies of the program used it) read as QSettings reads them.
TEST(IniSettingsStore, ReadsFilesQSettingsWrote) {
    TempFolder t;
    const QString file = t.file("old.ini");
    const QStringList values = {"",
                                " blanks ",
                                "a, b",
                                "x;y=z",
                                "\"q\"",
                                "C:\\DUKE3D\\",
                                "@at",
                                "tab\tand\r\nlines",
                                QString("\x01"
                                        "7"),
                                QString::fromUtf8("Z\xC3\xBCrich \xF0\x9F\x98\x80")};
    {
        QSettings qt(file, QSettings::IniFormat);
        for (int i = 0; i < values.size(); ++i)
            qt.setValue(QString("DMPlayerNames/Name %1").arg(i), values[i]);
        qt.setValue("TopLevel", "general value");
        qt.setValue("General/Inside", "named general");
        qt.setValue(QString::fromUtf8("Sekti\xC3\xB6n/N\xC3\xA4me"), "x");
    }
    const IniSettingsStore store(file);
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(store.get("DMPlayerNames", QString("Name %1").arg(i)), values[i]) << i;
    EXPECT_EQ(store.get("General", "TopLevel"), "general value");
    EXPECT_EQ(store.get("General", "Inside"), "named general");
    EXPECT_EQ(store.get(QString::fromUtf8("Sekti\xC3\xB6n"), QString::fromUtf8("N\xC3\xA4me")),
              "x");
}

// Hand-edited lines read as QSettings reads them.
TEST(IniSettingsStore, ReadsHandEditedLinesAsQSettingsDoes) {
    const struct {
        const char* line;
        const char* value;
    } cases[] = {
        {"v=  plain text  ", "plain text"},
        {"v=\"a;b\" c", "a;bc"},
        {"v=cut;comment", "cut"},
        {"v=\\x41g\\101\\q", "AgA"},
        {"v=joined \\\nline", "joined line"},
        {"v=\"over\ntwo\"", "over\ntwo"},
        {"v=one, two", ""},
        {"v=@@twice", "@twice"},
        {"v=@ByteArray(bytes)", "bytes"},
        {"v=@Invalid()", ""},
        {"v=first\nv=last", "last"},
        // Only blanks, tabs and line ends come before a section's "[": after a vertical tab or
        // a form feed the line is no section, and what follows stays in [S].
        {"\v[ModemPhoneList]\nNumberList=1\nv=555-0100", "555-0100"},
        {"\f[ModemPhoneList]\nv=555-0100", "555-0100"},
        // Two sections that name one value: sections are read in the order of their names,
        // the top level first, whatever their order in the file.
        {"v=section\n[General]\nS/v=top level", "section"},
    };
    TempFolder t;
    int n = 0;
    for (const auto& c : cases) {
        // A file name of its own each, as QSettings keeps what it read of a file.
        const QString file = t.write(QString("hand%1.ini").arg(++n),
                                     QByteArray("\xEF\xBB\xBF; note\n[S]\n") + c.line + "\n");
        QSettings qt(file, QSettings::IniFormat);
        ASSERT_EQ(qt.value("S/v").toString(), c.value)
            << "the case must show QSettings' reading: " << c.line;
        EXPECT_EQ(IniSettingsStore(file).get("s", "V"), c.value) << c.line;
    }
}

// A folder whose name holds bytes that are not UTF-8 is stored, read and stored again as those
// bytes: saving the settings never turns it into the name of another folder.
TEST(IniSettingsStore, AFolderNameThatIsNotUtf8KeepsItsBytes) {
    TempFolder t;
    const QString file = t.file("BRENVAV1.ini");
    const QByteArray folder = "/games/duke\xFF\xE9 3d";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Paths]\nDuke3DPath=\"" + folder + "\"\nMapPath=/maps/caf\xC3\xA9\n");
    }
    {
        IniSettingsStore store(file);
        EXPECT_EQ(platform::encodeFileName(store.get("Paths", "Duke3DPath")), folder);
        EXPECT_EQ(store.get("Paths", "MapPath"), QString::fromUtf8("/maps/caf\xC3\xA9"));
        // Saving at exit writes every value back.
        store.set("Paths", "Duke3DPath", store.get("Paths", "Duke3DPath"));
        store.set("Preferences", "ShowSplash", "1");
        ASSERT_TRUE(store.flush());
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    EXPECT_TRUE(saved.contains("\"" + folder + "\"")) << saved.toStdString();
    EXPECT_EQ(platform::encodeFileName(IniSettingsStore(file).get("paths", "duke3dpath")), folder);
}

// A byte order mark starts the file: the top-level names on its line read as QSettings reads them.
TEST(IniSettingsStore, ReadsTopLevelNamesAfterAByteOrderMarkAsQSettingsDoes) {
    const struct {
        const char* file;
        QString name;
    } cases[] = {
        {"\xEF\xBB\xBFk=v", "k"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFk=v", QChar(0xFEFF) + QString("k")},
        {"\xEF\xBB\xBF  k=v", "  k"},
        {"\xEF\xBB\xBF\n  k=v", "k"},
        {"\xEF\xBB\xBF  ;note\nk=v", "k"},
    };
    TempFolder t;
    int n = 0;
    for (const auto& c : cases) {
        const QString file = t.write(QString("mark%1.ini").arg(++n), c.file);
        QSettings qt(file, QSettings::IniFormat);
        ASSERT_EQ(qt.allKeys(), QStringList{c.name})
            << "the case must show QSettings' reading: " << n;
        EXPECT_EQ(IniSettingsStore(file).get("General", c.name), "v") << n;
    }
}
