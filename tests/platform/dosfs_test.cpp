#include "platform/dosfs.h"
#include "platform/file_names.h"
#include "support/file_size_limit.h"
#include "support/huge_file.h"
#include "support/peak_memory.h"
#include "support/raw_names.h"
#include "support/temp_folders.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

using namespace platform;
using testsupport::FileSizeLimit;
using testsupport::TempFolder;

TEST(Dosfs, WildcardsIgnoreCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    const Case cases[] = {
        {"song.mid", "*.MID", true},      {"SONG.MID", "*.mid", true},
        {"song.midi", "*.MID", false},    {"README", "*.*", true},
        {"E1L1.MAP", "E?L1.map", true},   {"E1L10.MAP", "E?L1.MAP", false},
        {"demo1.dmo", "demo?.dmo", true}, {"GAME", "GAME.*", true},
        {"x.con", "*.CON", true},         {"xMAP", "*.MAP", false},
        {".map", "*.MAP", true},          {"a.map.bak", "*.MAP", false},
        {"ÉTÉ.MAP", "*.map", true},       {"été.map", "*.MAP", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dosfs::matches(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)), c.match)
            << c.name << " ~ " << c.pattern;
}

TEST(Dosfs, ListingsSortIgnoringCaseWithTwinsInAFixedOrder) {
    TempFolder t;
    const QStringList names{"b.map", "Z.map", "a.map",   "_x.map",
                            "A.MAP", "B.MAP", "[1].map", "été.map"};
    for (const QString& n : names)
        t.write("maps/" + n, "");
    EXPECT_EQ(
        dosfs::list(t.file("maps"), "*.MAP"),
        (QStringList{"[1].map", "_x.map", "A.MAP", "a.map", "B.MAP", "b.map", "Z.map", "été.map"}));

    // Long names alike in their first letters are told apart by the rest.
    const QStringList alike{"mapnamea.map", "MAPNAMEA1.MAP", "mapname.map",  "MAPNAME1.MAP",
                            "map.map",      "MAPNAMEA.MAP",  "Mapnameé.map", "mapnameb.map"};
    for (const QString& n : alike)
        t.write("alike/" + n, "");
    EXPECT_EQ(dosfs::list(t.file("alike"), "*.MAP"),
              (QStringList{"map.map", "mapname.map", "MAPNAME1.MAP", "MAPNAMEA.MAP", "mapnamea.map",
                           "MAPNAMEA1.MAP", "mapnameb.map", "Mapnameé.map"}));
}

TEST(Dosfs, NamesResolveIgnoringCaseOnReadWriteCopyDeleteAndList) {
    TempFolder t;
    t.write("Game/duke3d.cfg", "old");
    t.write("Game/Music/song.MID", "m");
    const QString game = t.file("GAME");

    EXPECT_EQ(dosfs::resolve(game + "/DUKE3D.CFG"), t.file("Game/duke3d.cfg"));
    EXPECT_EQ(dosfs::resolve(t.file("Game") + "/DUKE3D.CFG"), t.file("Game/duke3d.cfg"))
        << "only the name differs";
    EXPECT_EQ(dosfs::resolve(t.file("Game") + "//MUSIC/"), t.file("Game/Music") + "/");
    EXPECT_EQ(dosfs::resolve(game + "/NEW.CFG"), t.file("Game/NEW.CFG")) << "a new name as given";
    EXPECT_EQ(*dosfs::readFile(game + "/Duke3d.Cfg"), QByteArray("old"));

    ASSERT_TRUE(dosfs::writeFile(game + "/DUKE3D.CFG", "new"));
    EXPECT_EQ(t.read("Game/duke3d.cfg"), QByteArray("new"));
    EXPECT_FALSE(t.has("Game/DUKE3D.CFG")) << "no twin file";

    ASSERT_TRUE(dosfs::copyFile(game + "/MUSIC/SONG.mid", game + "/E1L1.MID"));
    EXPECT_EQ(t.read("Game/E1L1.MID"), QByteArray("m"));
    EXPECT_EQ(dosfs::list(game, "*.mid"), QStringList{"E1L1.MID"});
    EXPECT_EQ(dosfs::list(game, "*", dosfs::Entries::Folders), QStringList{"Music"});

    EXPECT_TRUE(dosfs::removeFile(game + "/e1l1.mid"));
    EXPECT_FALSE(t.has("Game/E1L1.MID"));
    EXPECT_FALSE(dosfs::readFile(game + "/missing.cfg").has_value());
}

namespace {

QByteArray bytesOf(int size, char fill) {
    return QByteArray(size, fill);
}

} // namespace

// Small writes sit in a buffer until the file is committed; large ones go out at once.
// Both must fail whole, leave the old file as it was and leave no stray file.
TEST(Dosfs, RefusedWritesLeaveTheOldFileAndReportTheFailure) {
    for (const int size : {10'000, 40'000}) {
        TempFolder t;
        const QByteArray old = bytesOf(600, 'o');
        const QString target = t.write("DUKE3D.CFG", old);
        const QString source = t.write("SOURCE.CFG", bytesOf(size, 's'));
        QString writeError;
        QString copyError;
        bool written = true;
        bool copied = true;
        {
            const FileSizeLimit limit(4096);
            written = dosfs::writeFile(target, bytesOf(size, 'n'), &writeError);
            copied = dosfs::copyFile(source, target, &copyError);
        }
        EXPECT_FALSE(written) << size;
        EXPECT_FALSE(copied) << size;
        EXPECT_TRUE(writeError.contains("DUKE3D.CFG")) << qPrintable(writeError);
        EXPECT_TRUE(copyError.contains("DUKE3D.CFG")) << qPrintable(copyError);
        EXPECT_EQ(t.read("DUKE3D.CFG"), old) << size;
        EXPECT_EQ(dosfs::list(t.path()), QStringList({"DUKE3D.CFG", "SOURCE.CFG"})) << size;
    }
}

// A copy streams: a 1 GB file is never held in memory, and a disk that cannot take it all
// fails the copy whole, keeping the old file; a copy that fits is byte for byte.
TEST(Dosfs, CopiesStreamAndFailWholeOnAFullDisk) {
    TempFolder t;
    const QString huge = t.file("HUGE.DAT");
    ASSERT_TRUE(testsupport::makeHuge(huge, qint64(1) << 30));
    const QString target = t.write("TARGET.DAT", "the old file");
    const qint64 peakBefore = testsupport::peakMemoryBytes();
    QString error;
    bool copied = true;
    {
        const FileSizeLimit limit(1 << 20);
        copied = dosfs::copyFile(huge, target, &error);
    }
    EXPECT_FALSE(copied);
    EXPECT_TRUE(error.contains("TARGET.DAT")) << qPrintable(error);
    EXPECT_LT(testsupport::peakMemoryBytes() - peakBefore, 64 << 20);
    EXPECT_EQ(t.read("TARGET.DAT"), "the old file");
    EXPECT_EQ(dosfs::list(t.path()), QStringList({"HUGE.DAT", "TARGET.DAT"}));

    QByteArray pattern;
    for (int i = 0; i < 300'000; ++i)
        pattern += char(i * 7);
    t.write("SOURCE.DAT", pattern);
    ASSERT_TRUE(dosfs::copyFile(t.file("SOURCE.DAT"), t.file("target.dat"), &error))
        << qPrintable(error);
    EXPECT_EQ(t.read("TARGET.DAT"), pattern);
}

// A real full file system: needs the right to mount one, so it runs as root (CI) only.
TEST(Dosfs, WritesOntoAFullFileSystemFailWithoutCuttingTheOldFile) {
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    TempFolder t;
    const QString mountPoint = t.makeFolder("small");
    const QByteArray point = QFile::encodeName(mountPoint);
    if (mount("tmpfs", point.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << strerror(errno);
    struct Unmount {
        QByteArray point;
        ~Unmount() { umount(point.constData()); }
    } unmount{point};

    const QByteArray old = bytesOf(3000, 'o');
    ASSERT_TRUE(dosfs::writeFile(mountPoint + "/DUKE3D.CFG", old));
    // Fill what is left with a file that grows until the disk refuses it.
    {
        QFile filler(mountPoint + "/FILLER");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size()) {
        }
    }
    QString error;
    EXPECT_FALSE(dosfs::writeFile(mountPoint + "/duke3d.cfg", bytesOf(2000, 'n'), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(*dosfs::readFile(mountPoint + "/DUKE3D.CFG"), old);
    EXPECT_EQ(dosfs::list(mountPoint), QStringList({"DUKE3D.CFG", "FILLER"}));
}

// A bound refuses a larger file before reading it (a sparse file of 3 GB would not fit in
// memory); a file of the bound's size is read whole.
TEST(Dosfs, AReadWithABoundRefusesALargerFileAndNamesItsSizeAndTheBound) {
    TempFolder t;
    t.write("SMALL.TXT", "12345");
    ASSERT_TRUE(testsupport::makeHuge(t.file("HUGE.TXT"), qint64(3) << 30));
    QString error;
    EXPECT_EQ(dosfs::readFile(t.file("small.txt"), &error, 5), QByteArray("12345"));
    EXPECT_FALSE(dosfs::readFile(t.file("SMALL.TXT"), &error, 4));
    EXPECT_TRUE(testsupport::namesFileSizeAndBound(error, t.file("SMALL.TXT"), 5, 4))
        << error.toStdString();
    EXPECT_FALSE(dosfs::readFile(t.file("HUGE.TXT"), &error, 1 << 20));
    EXPECT_TRUE(
        testsupport::namesFileSizeAndBound(error, t.file("HUGE.TXT"), qint64(3) << 30, 1 << 20))
        << error.toStdString();
}

// Names holding bytes that are not UTF-8 are found, listed, read, written and deleted as the
// bytes they are: nothing ends up under another name.
TEST(Dosfs, NamesThatAreNotUtf8AreHandledAsTheirBytes) {
    TempFolder t;
    const QByteArray root = QFile::encodeName(t.path());
    const QByteArray game = root + "/game\xFF";
    const QByteArray maps = root + "/maps";
    const testsupport::RemovedAtEnd removed[] = {{game}, {maps}};
    ASSERT_TRUE(testsupport::makeRawFolder(game));
    ASSERT_TRUE(testsupport::writeRaw(game + "/duke3d.cfg", "cfg"));
    ASSERT_TRUE(testsupport::makeRawFolder(maps));
    ASSERT_TRUE(testsupport::writeRaw(maps + "/caf\xE9.map", "map"));

    const QString gameFolder = platform::decodeFileName(game);
    EXPECT_EQ(platform::encodeFileName(gameFolder), game);
    EXPECT_TRUE(dosfs::isFolder(gameFolder));
    EXPECT_TRUE(dosfs::isFile(gameFolder + "/DUKE3D.CFG"));
    EXPECT_EQ(dosfs::readFile(gameFolder + "/DUKE3D.CFG").value_or("(unread)"), "cfg");

    const QString mapFolder = t.file("maps");
    const QStringList listed = dosfs::list(mapFolder, "*.MAP");
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(platform::encodeFileName(listed[0]), QByteArray("caf\xE9.map"));
    EXPECT_FALSE(listed[0].contains(QChar::ReplacementCharacter));
    EXPECT_EQ(dosfs::readFile(dosfs::join(mapFolder, listed[0])).value_or("(unread)"), "map");
    EXPECT_TRUE(dosfs::isFile(dosfs::join(mapFolder, "CAF" + listed[0].mid(3, 1) + ".MAP")));

    // A description beside it: written under its own bytes, then replaced, never twinned.
    const QString description = dosfs::join(mapFolder, listed[0].chopped(3) + "TXT");
    ASSERT_TRUE(dosfs::writeFile(description, "first"));
    ASSERT_TRUE(dosfs::writeFile(description, "second"));
    EXPECT_EQ(testsupport::readRaw(maps + "/caf\xE9.TXT"), "second");
    EXPECT_EQ(dosfs::list(mapFolder).size(), 2);
    ASSERT_TRUE(dosfs::copyFile(description, dosfs::join(gameFolder, "DESC.TXT")));
    EXPECT_EQ(testsupport::readRaw(game + "/DESC.TXT"), "second");
    ASSERT_TRUE(dosfs::removeFile(description));
    EXPECT_EQ(dosfs::list(mapFolder), listed);
}

// A copy to or from a name holding bytes that are not UTF-8 goes in pieces like any other: a
// huge file costs one piece of memory, a full disk leaves no cut file, and small ones arrive
// whole.
TEST(Dosfs, CopiesWithNamesThatAreNotUtf8Stream) {
    TempFolder t;
    const QByteArray folder = QFile::encodeName(t.path()) + "/raw\xFF";
    const testsupport::RemovedAtEnd removed{folder};
    ASSERT_TRUE(testsupport::makeRawFolder(folder));
    const QString rawFolder = platform::decodeFileName(folder);
    ASSERT_TRUE(testsupport::makeHuge(t.file("HUGE.DAT"), qint64(1) << 30));
    ASSERT_EQ(::rename(QFile::encodeName(t.file("HUGE.DAT")).constData(),
                       (folder + "/HUGE\xE9.DAT").constData()),
              0);
    ASSERT_TRUE(testsupport::makeHuge(t.file("BIG.DAT"), qint64(1) << 30));
    const struct {
        const char* what;
        QString source;
        QString target;
    } cases[] = {
        {"into the folder", t.file("BIG.DAT"), dosfs::join(rawFolder, "COPY.DAT")},
        {"out of it", dosfs::join(rawFolder, platform::decodeFileName("HUGE\xE9.DAT")),
         t.file("COPY.DAT")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 peakBefore = testsupport::peakMemoryBytes();
        QString error;
        bool copied = true;
        {
            const FileSizeLimit limit(1 << 20);
            copied = dosfs::copyFile(c.source, c.target, &error);
        }
        EXPECT_FALSE(copied);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_LT(testsupport::peakMemoryBytes() - peakBefore, 64 << 20);
        EXPECT_FALSE(dosfs::exists(c.target));
    }
    EXPECT_EQ(dosfs::list(rawFolder).size(), 1) << "no cut copy left beside the file";

    ASSERT_TRUE(testsupport::writeRaw(folder + "/SMALL\xE9.DAT", "small"));
    const QString small = dosfs::join(rawFolder, platform::decodeFileName("SMALL\xE9.DAT"));
    ASSERT_TRUE(dosfs::copyFile(small, t.file("SMALL.DAT")));
    EXPECT_EQ(t.read("SMALL.DAT"), "small");
    ASSERT_TRUE(dosfs::copyFile(t.file("SMALL.DAT"), dosfs::join(rawFolder, "BACK.DAT")));
    EXPECT_EQ(testsupport::readRaw(folder + "/BACK.DAT"), "small");
}

// Every name comes back as the bytes it was: bytes that are not UTF-8 are kept one by one,
// while a character beyond the first plane (two UTF-16 halves) stays that character.
TEST(Dosfs, NamesDecodeAndEncodeBackToTheirBytes) {
    const struct {
        QByteArray bytes;
        bool raw;
    } cases[] = {
        {"plain.map", false},
        {"caf\xC3\xA9.map", false},
        {"caf\xE9.map", true},
        {"\xF3\x82\x82\x82.map", false}, // U+C2082: its second half looks like a kept byte
        {"\xF0\x9F\x98\x80\xE9", true},  // a character beyond the first plane, then a lone byte
        {"\x82\x82", true},
    };
    for (const auto& c : cases) {
        const QString name = platform::decodeFileName(c.bytes);
        EXPECT_EQ(platform::holdsRawBytes(name), c.raw) << c.bytes.toHex().constData();
        EXPECT_EQ(platform::encodeFileName(name), c.bytes) << c.bytes.toHex().constData();
    }
}
