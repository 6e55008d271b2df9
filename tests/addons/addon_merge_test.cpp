/*
 * Checks how add-ons are merged into the game, defines and user texts. InsertGameConText,
 * ReplaceGameConBlock and defineLine are tested by themselves first, then mergeAddon, which edits
 * the texts it is given in place and returns problems and extra files. Where whole texts are
 * compared, line ends and blanks count too. parsed and var supply names in the padded form that
 * reading a file gives.
 */
#include "addons/addon_merge.h"
#include "support/addon_builder.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace addons;
using testsupport::AddonBuilder;

namespace {

QString s(const char* text) {
    return QString::fromLatin1(text);
}

// Goes through the builder's bytes and the real parser. A parse failure is recorded and an empty
// add-on returned, so the test goes on without dereferencing an empty optional.
AddonFile parsed(const AddonBuilder& b) {
    ReadError error;
    const auto f = parseAddonFile(b.bytes(), s("test.add"), &error);
    EXPECT_TRUE(f) << error.message.toStdString();
    return f.value_or(AddonFile{});
}

AddonVariable var(const char* name, int value) {
    AddonVariable v;
    // Padded to 128 characters, the width at which the parser hands over variable names.
    v.name = s(name).leftJustified(128, QLatin1Char(' '));
    v.value = static_cast<std::int16_t>(value);
    return v;
}

} // namespace

TEST(AddonMerge, InsertReplacesTheMarkerAndTheBangRunAfterIt) {
    struct Case {
        const char* what;
        const char* game;
        const char* marker;
        const char* expected;
        bool found;
    };
    // The search starts at the second character, so a marker at position 0 is passed over: the
    // fifth case changes nothing and the sixth replaces the second marker. In the first case the
    // marker and its three bangs give way to NEW with its line end, and the line end already there
    // stays, which makes the blank line.
    const Case cases[] = {
        {"bang run dropped, line end kept", "a\r\n// BLOCKINSERT: K!!!\r\nb", "// BLOCKINSERT: K",
         "a\r\nNEW\r\n\r\nb", true},
        {"no bang run", "a\r\n// BLOCKINSERT: K\r\nb", "// BLOCKINSERT: K", "a\r\nNEW\r\n\r\nb",
         true},
        {"letter case ignored", "x // blockinsert: k!\r\n", "// BLOCKINSERT: K", "x NEW\r\n\r\n",
         true},
        {"only bangs right after the marker go", "x// FILEINCLUDE: K ! !", "// FILEINCLUDE: K",
         "xNEW\r\n ! !", true},
        {"first character never found", "// BLOCKINSERT: K!\r\n", "// BLOCKINSERT: K",
         "// BLOCKINSERT: K!\r\n", false},
        {"first character skipped, later one found", "// BLOCKINSERT: K!\r\n// BLOCKINSERT: K!",
         "// BLOCKINSERT: K", "// BLOCKINSERT: K!\r\nNEW\r\n", true},
        {"missing marker", "a\r\nb", "// BLOCKINSERT: K", "a\r\nb", false},
    };
    for (const Case& c : cases) {
        QString game = s(c.game);
        EXPECT_EQ(InsertGameConText(game, s(c.marker), s("NEW\r\n")), c.found) << c.what;
        EXPECT_EQ(game, s(c.expected)) << c.what;
    }
}

TEST(AddonMerge, BlockReplaceKeepsItsBangAndReportsAMissingOne) {
    struct Case {
        const char* what;
        const char* game;
        BlockReplace result;
        const char* expected;
    };
    const Case cases[] = {
        {"block replaced up to the bang", "a\r\n// BLOCKREPLACESTART: P\r\nold\r\n/* ! */\r\nb",
         BlockReplace::Replaced, "a\r\nnew\r\n! */\r\nb"},
        {"letter case ignored, marker at the very start", "// blockreplacestart: p\r\nold!",
         BlockReplace::Replaced, "new\r\n!"},
        {"no bang after the marker", "x!\r\n// BLOCKREPLACESTART: P\r\nold\r\n",
         BlockReplace::NoTerminator, "x!\r\n// BLOCKREPLACESTART: P\r\nold\r\n"},
        {"missing marker", "old!", BlockReplace::MarkerMissing, "old!"},
    };
    for (const Case& c : cases) {
        QString game = s(c.game);
        EXPECT_EQ(ReplaceGameConBlock(game, s("// BLOCKREPLACESTART: P"), s("new\r\n")), c.result)
            << c.what;
        EXPECT_EQ(game, s(c.expected)) << c.what;
    }
}

TEST(AddonMerge, DefineLinesKeepTheFullNameWidth) {
    const QString line = defineLine(var("BGPOWER", -5));
    // 7 for "define" and its blank, 128 for the name, 2 blanks, 2 for -5 and 2 for the line end:
    // 141 in all.
    EXPECT_EQ(line.size(), 7 + 128 + 2 + 2 + 2);
    EXPECT_TRUE(line.startsWith(s("define BGPOWER ")));
    EXPECT_TRUE(line.endsWith(s("   -5\r\n"))) << "padding, then exactly two blanks";
    EXPECT_EQ(line.mid(7 + 128), s("  -5\r\n"));
    EXPECT_EQ(defineLine(var("A", 7)).mid(7 + 128), s("  7\r\n"));
    EXPECT_EQ(defineLine(var("A", -32768)).mid(7 + 128), s("  -32768\r\n"));
}

TEST(AddonMerge, MergesEverySectionIntoTheWorkingTexts) {
    const AddonFile f = parsed(AddonBuilder(s("Bigger Guns"))
                                   .variable(s("BGPOWER"), s("Power"), 3, 0, 9, 1)
                                   .fileInclude(s("bigguns"), s("  state bg\r\nends  "))
                                   .fileInclude(s("NOMARK"), s("// lonely"))
                                   .blockReplace(s("PISTOL"), s("define PISTOLPOWER 12\r\n/*"))
                                   .blockInsert(s("KICK"), s("sound KICK_HIT"))
                                   .userLine(s("  define BGCLIP 24  "))
                                   .userLine(s("")));
    QString game = s("// game\r\n// FILEINCLUDE: BIGGUNS!\r\n"
                     "// BLOCKREPLACESTART: PISTOL\r\ndefine PISTOLPOWER 6\r\n/* ! */\r\n"
                     "// BLOCKINSERT: KICK!!\r\n");
    QString defs = s("defs\r\n");
    QString user = s("user\r\n");

    // The add-on stores 3 for the variable but 8 is passed in, and 8 is what defs must show.
    const AddonMerge m = mergeAddon({game, defs, user}, f, s("BIGGUNS"), {var("BGPOWER", 8)});

    ASSERT_EQ(m.problems.size(), 1);
    EXPECT_TRUE(m.problems[0].contains(s("\"NOMARK\""))) << m.problems[0].toStdString();
    EXPECT_TRUE(m.problems[0].contains(s("no \"// FILEINCLUDE: NOMARK\" line")))
        << m.problems[0].toStdString();
    EXPECT_EQ(game, s("// game\r\ninclude BIGGUNS.CON\r\n\r\n"
                      "define PISTOLPOWER 12\r\n/*\r\n! */\r\n"
                      "sound KICK_HIT\r\n\r\n"));
    EXPECT_EQ(defs, s("defs\r\n\r\n\r\n// Added by BIGGUNS Addon\r\n\r\n") +
                        defineLine(var("BGPOWER", 8)));
    // The empty user line still adds its line end, hence two at the close.
    EXPECT_EQ(user, s("user\r\n\r\n\r\n// Added by BIGGUNS Addon\r\n\r\ndefine BGCLIP 24\r\n\r\n"));

    ASSERT_EQ(m.extraFiles.size(), 1) << "an include without its marker gets no file";
    // The file keeps the add-on's spelling of the name, while the include line has it in upper
    // case.
    EXPECT_EQ(m.extraFiles.at(0).fileName, s("bigguns.CON"));
    EXPECT_EQ(m.extraFiles.at(0).bytes, QByteArray("state bg\r\nends\r\n"));
}

// Add-ons with the same block and include names: the first takes each marker, the later ones
// are told which add-on took it, and their include files are not made.
TEST(AddonMerge, AMarkerTakenByAnEarlierAddonIsNamed) {
    const auto addon = [](const char* text) {
        return parsed(AddonBuilder(s("Same"))
                          .fileInclude(s("SHARED"), s(text))
                          .blockReplace(s("PISTOL"), s(text))
                          .blockInsert(s("KICK"), s(text)));
    };
    QString game = s("// FILEINCLUDE: SHARED!\r\n// BLOCKREPLACESTART: PISTOL\r\nold\r\n!\r\n"
                     "// BLOCKINSERT: KICK!\r\n");
    // Moves the first marker off position 0, where InsertGameConText would not find it.
    game.prepend(s("// game\r\n"));
    QString defs, user;
    // Both merges share this record; through it the second can name ONE as the taker of a marker
    // that is gone from the text.
    UsedMarkers used;
    const AddonMerge first = mergeAddon({game, defs, user}, addon("one"), s("ONE"), {}, &used);
    const AddonMerge second = mergeAddon({game, defs, user}, addon("two"), s("TWO"), {}, &used);

    EXPECT_TRUE(first.problems.isEmpty()) << first.problems.join(' ').toStdString();
    EXPECT_EQ(first.extraFiles.size(), 1);
    EXPECT_TRUE(second.extraFiles.isEmpty());
    ASSERT_EQ(second.problems.size(), 3);
    const char* markers[] = {"// FILEINCLUDE: SHARED", "// BLOCKREPLACESTART: PISTOL",
                             "// BLOCKINSERT: KICK"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(second.problems[i].contains(s("the add-on ONE")))
            << second.problems[i].toStdString();
        EXPECT_TRUE(second.problems[i].contains(s(markers[i]))) << second.problems[i].toStdString();
    }
    EXPECT_FALSE(game.contains(s("two")));
}

TEST(AddonMerge, HeadingsStandEvenForAnEmptyAddon) {
    QString game = s("// game\r\n"), defs, user;
    // The heading uses the tag passed in, not the add-on's name, and goes to defs and user even
    // with nothing to follow it.
    const AddonMerge m =
        mergeAddon({game, defs, user}, parsed(AddonBuilder(s("Name"))), s("TAG"), {});
    EXPECT_EQ(defs, s("\r\n\r\n// Added by TAG Addon\r\n\r\n"));
    EXPECT_EQ(user, defs);
    EXPECT_EQ(game, s("// game\r\n"));
    EXPECT_TRUE(m.extraFiles.isEmpty());
}

TEST(AddonMerge, BadEntriesAreLeftOutAndReported) {
    const AddonFile f = parsed(AddonBuilder()
                                   .fileInclude(s("../../etc/EVIL"), s("x"))
                                   .fileInclude(s("   "), s("x"))
                                   .fileInclude(s("GOOD"), s("y"))
                                   .blockReplace(s("OPEN"), s("z"))
                                   .blockInsert(s(""), s("w")));
    // Both bangs stand before the OPEN marker, so its block has no end. A marker built from the
    // empty insert name would match the start of the BLOCKINSERT line, which therefore has to come
    // through unchanged.
    const QString original = s("// game\r\n// BLOCKINSERT: A!\r\n// FILEINCLUDE: GOOD!\r\n"
                               "// BLOCKREPLACESTART: OPEN\r\nold\r\n");
    QString game = original, defs, user;
    const AddonMerge m = mergeAddon({game, defs, user}, f, s("T"), {});

    ASSERT_EQ(m.extraFiles.size(), 1);
    EXPECT_EQ(m.extraFiles.at(0).fileName, s("GOOD.CON"));
    EXPECT_EQ(m.problems.size(), 4);
    EXPECT_TRUE(m.problems.join(QLatin1Char(' ')).contains(s("\"OPEN\""))) << "names the block";
    QString expected = original;
    expected.replace(s("// FILEINCLUDE: GOOD!"), s("include GOOD.CON\r\n"));
    EXPECT_EQ(game, expected) << "the unterminated block and the nameless insert change nothing";
}

TEST(AddonMerge, OnlyPlainNamesMakeFileKeys) {
    // A key becomes a file name with .CON added, so separators, a colon, a tab and the dot names
    // are refused, while dots and blanks inside a name are allowed.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "C:X", "a\tb"})
        EXPECT_FALSE(isSafeFileKey(s(bad))) << bad;
    for (const char* good : {"BIGGUNS", "my-add.on", "x y"})
        EXPECT_TRUE(isSafeFileKey(s(good))) << good;
}
