/*
 * Checks the reading of .add files against bytes that AddonBuilder lays out. fullAddon supplies
 * one add-on with entries in its sections, and the tests read it whole or cut it short, while
 * smaller add-ons cover empty sections, damaged counts and file lookup. Failures are told apart by
 * ReadStage, the part of the file in which reading stopped. readAddonHead stops before the
 * sections, and parseAddonFile takes bytes without a file.
 */
#include "addons/addon_file.h"
#include "support/addon_builder.h"
#include "support/qt_printers.h"
#include "support/temp_folders.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace addons;
using testsupport::AddonBuilder;
using testsupport::TempFolder;
using Part = AddonBuilder::Part;

namespace {

// Some names and texts carry outer blanks to show trimming, -5 and 32767 show the sign and the top
// of a signed 16-bit value, and the second insert gives the truncation test an entry to cut.
AddonBuilder fullAddon() {
    return AddonBuilder(QStringLiteral("  Bigger Guns  "))
        .description(QStringLiteral("Line one\r\nLine two"))
        .variable(QStringLiteral("BGPOWER"), QStringLiteral("Pistol strength"), -5, -10, 250, 6)
        .variable(QStringLiteral("BGKICK"), QStringLiteral("Kick strength"), 32767, 0, 32767, 1)
        .fileInclude(QStringLiteral("BIGGUNS"), QStringLiteral("state bg\r\nends"))
        .blockReplace(QStringLiteral(" PISTOL "), QStringLiteral("define X 1"))
        .blockInsert(QStringLiteral("KICK"), QStringLiteral("  sound KICK_HIT  "))
        .blockInsert(QStringLiteral("KICK2"), QStringLiteral("nullop"))
        .userLine(QStringLiteral("   define BGCLIP 24"));
}

} // namespace

TEST(AddonFile, ReadsEveryFieldOfEverySection) {
    TempFolder t;
    const QString path = fullAddon().writeTo(t.path(), QStringLiteral("BIGGUNS"));

    const auto f = readAddonFile(path);
    ASSERT_TRUE(f);
    // The raw name keeps its 64 characters, padding included; shownName() is the trimmed form.
    EXPECT_EQ(f->header.name.size(), 64);
    EXPECT_EQ(f->header.shownName(), QStringLiteral("Bigger Guns"));
    EXPECT_EQ(f->header.variableCount, 2);
    // Padding follows the text up to 5000 characters, so the start is compared and the size
    // checked separately.
    EXPECT_TRUE(f->header.description.startsWith(QStringLiteral("Line one\r\nLine two   ")));
    EXPECT_EQ(f->header.description.size(), 5000);

    ASSERT_EQ(f->variables.size(), 2);
    const AddonVariable& v = f->variables.at(0);
    EXPECT_EQ(v.name.size(), 128) << "names keep their full width";
    EXPECT_EQ(trimBlanks(v.name), QStringLiteral("BGPOWER"));
    EXPECT_EQ(trimBlanks(v.title), QStringLiteral("Pistol strength"));
    EXPECT_EQ(v.value, -5);
    EXPECT_EQ(v.minimum, -10);
    EXPECT_EQ(v.maximum, 250);
    EXPECT_EQ(v.defaultValue, 6);
    EXPECT_EQ(f->variables.at(1).value, 32767);

    ASSERT_EQ(f->fileIncludes.size(), 1);
    EXPECT_EQ(f->fileIncludes.at(0).key(), QStringLiteral("BIGGUNS"));
    EXPECT_EQ(f->fileIncludes.at(0).trimmedText(), QStringLiteral("state bg\r\nends"));
    ASSERT_EQ(f->blockReplaces.size(), 1);
    EXPECT_EQ(f->blockReplaces.at(0).key(), QStringLiteral("PISTOL"));
    ASSERT_EQ(f->blockInserts.size(), 2);
    EXPECT_EQ(f->blockInserts.at(0).trimmedText(), QStringLiteral("sound KICK_HIT"));
    EXPECT_EQ(f->blockInserts.at(1).key(), QStringLiteral("KICK2"));
    ASSERT_EQ(f->userLines.size(), 1);
    EXPECT_EQ(trimBlanks(f->userLines.at(0)), QStringLiteral("define BGCLIP 24"));
}

// An add-on with nothing but a name is complete: zero counts give empty lists, not an error.
TEST(AddonFile, EmptySectionsAndNoVariablesRead) {
    TempFolder t;
    const QString path =
        AddonBuilder(QStringLiteral("Plain")).writeTo(t.path(), QStringLiteral("P"));
    const auto f = readAddonFile(path);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->header.variableCount, 0);
    EXPECT_TRUE(f->variables.isEmpty());
    EXPECT_TRUE(f->fileIncludes.isEmpty());
    EXPECT_TRUE(f->blockReplaces.isEmpty());
    EXPECT_TRUE(f->blockInserts.isEmpty());
    EXPECT_TRUE(f->userLines.isEmpty());
}

TEST(AddonFile, ShortFilesFailAtTheSectionWhereTheyEnd) {
    const AddonBuilder b = fullAddon();
    struct Case {
        const char* what;
        int length;
        ReadStage stage;
        bool headReads; // the start-up read stops before the sections
    };
    // Each length is the number of bytes kept. The second variable starts 264 bytes after the
    // first, so 264 + 10 cuts ten bytes into it. A cut at the start of FileIncludes leaves the
    // head whole, so readAddonHead succeeds there while readAddonFile fails in Sections; from that
    // case on headReads stays true.
    const Case cases[] = {
        {"inside the header", 100, ReadStage::Header, false},
        {"inside the second variable", b.offsetOf(Part::Variables) + 264 + 10, ReadStage::Variables,
         false},
        {"inside the reserved words", b.offsetOf(Part::Reserved) + 4, ReadStage::Reserved, false},
        {"right after the reserved words", b.offsetOf(Part::FileIncludes), ReadStage::Sections,
         true},
        {"inside an include entry", b.offsetOf(Part::FileIncludes) + 500, ReadStage::Sections,
         true},
        {"before the replace count", b.offsetOf(Part::BlockReplaces) + 1, ReadStage::Sections,
         true},
        {"inside the second insert", b.offsetOf(Part::UserLines) - 10, ReadStage::Sections, true},
        {"inside a user line", b.offsetOf(Part::UserLines) + 30, ReadStage::Sections, true},
        {"inside the closing counts", b.offsetOf(Part::Trailer) + 5, ReadStage::Trailer, true},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder, since they all write the same name, CUT.
        TempFolder t;
        const QString path = b.writeTruncatedTo(t.path(), QStringLiteral("CUT"), c.length);
        ReadError error;
        EXPECT_FALSE(readAddonFile(path, &error)) << c.what;
        EXPECT_EQ(error.stage, c.stage) << c.what;
        EXPECT_TRUE(error.message.contains(path)) << c.what;

        ReadError headError;
        const auto head = readAddonHead(path, &headError);
        EXPECT_EQ(head.has_value(), c.headReads) << c.what;
        if (head) {
            EXPECT_EQ(head->variables.size(), 2) << c.what;
        }
    }
}

TEST(AddonFile, NegativeCountsAreDamage) {
    TempFolder t;
    QByteArray bytes = AddonBuilder().declaredVariableCount(-1).bytes();
    const QString path = t.write(QStringLiteral("NEG/NEG.add"), bytes);
    ReadError error;
    EXPECT_FALSE(readAddonHead(path, &error));
    EXPECT_EQ(error.stage, ReadStage::Header);

    const AddonBuilder b;
    bytes = b.bytes();
    // Two bytes of 0xff are -1 as a signed 16-bit count. The offset comes from the builder that
    // made the bytes, so it hits the insert count; the variable count above belongs to the header
    // and fails there.
    bytes[b.offsetOf(Part::BlockInserts) + 1] = char(0xff); // count -1 (0xff..)
    bytes[b.offsetOf(Part::BlockInserts)] = char(0xff);
    EXPECT_FALSE(parseAddonFile(bytes, QStringLiteral("x"), &error));
    EXPECT_EQ(error.stage, ReadStage::Sections);
}

TEST(AddonFile, AMissingFileIsReportedAndNeverCreated) {
    TempFolder t;
    t.makeFolder(QStringLiteral("GONE"));
    const QString path = addonFilePath(t.path(), QStringLiteral("GONE"));
    ReadError error;
    EXPECT_FALSE(readAddonHead(path, &error));
    EXPECT_EQ(error.stage, ReadStage::Open);
    EXPECT_FALSE(readAddonFile(path, &error));
    EXPECT_EQ(error.stage, ReadStage::Open);
    // A reader that opened the file in a creating mode would leave an entry in this folder.
    EXPECT_TRUE(QDir(t.file(QStringLiteral("GONE"))).isEmpty());
    // Here the folder is missing too, and the error argument is left out, which has to work as
    // well.
    EXPECT_FALSE(readAddonHead(t.path() + QStringLiteral("/NOFOLDER/NOFOLDER.add")));
    EXPECT_FALSE(t.has(QStringLiteral("NOFOLDER")));
}

TEST(AddonFile, TheFileIsFoundIgnoringCase) {
    TempFolder t;
    // Both folder and file differ in case from the name looked up, which matters on a
    // case-sensitive file system.
    t.write(QStringLiteral("Quiet/quiet.ADD"), AddonBuilder(QStringLiteral("Q")).bytes());
    const auto head = readAddonHead(addonFilePath(t.path(), QStringLiteral("QUIET")));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->header.shownName(), QStringLiteral("Q"));
}
