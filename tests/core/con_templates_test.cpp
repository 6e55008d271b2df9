/*
 * Checks how templates are made from a game's three CON scripts and how they are put into a
 * program folder. The first tests hand scripts in memory to madeTemplates and compare the bytes it
 * returns with the input. The later ones go through Folders, which lays out bundled templates on
 * disk, and call installConTemplates on one game folder after another. Those calls build on each
 * other: what an install may replace depends on the files and the note MadeTemplates.txt left by
 * the installs before it, so the order of the steps matters.
 */
#include "core/con_templates.h"
#include "core/file_limits.h"
#include "support/file_size_limit.h"
#include "support/game_scripts.h"
#include "support/huge_file.h"
#include "support/temp_folders.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

using namespace core;
using testsupport::LineEnds;
using testsupport::TempFolder;

namespace {

// Written with LF alone; ends() gives it the line ends of the script under test.
const QByteArray kMarkers = "// FILEINCLUDE: BIGGUNS!\n"
                            "// BLOCKREPLACESTART: PISTOLPOWER\n"
                            "define BGPISTOLSTRENGTH 6\n"
                            "/* ! */\n"
                            "// BLOCKINSERT: KICKSOUND!\n"
                            "// BLOCKINSERT: FOOTSTEPS!\n";

// The text passed in must use bare LF, as replacing in a text that already holds CRLF would give
// CR CR LF. It is taken by value, so the caller's bytes stay as they are.
QByteArray ends(QByteArray text, LineEnds e) {
    return e == LineEnds::CrLf ? text.replace("\n", "\r\n") : text;
}

GameScripts scripts(LineEnds e) {
    return {testsupport::gameScript(e), testsupport::userScript(e), testsupport::defsScript(e)};
}

// An empty result stands both for no templates at all and for a name that was not made, so a
// comparison with a script that has text fails in either case.
QByteArray madeOne(const GameScripts& s, const QString& name) {
    const auto made = madeTemplates(s);
    if (!made)
        return {};
    for (const Template& t : *made)
        if (t.name == name)
            return t.bytes;
    return {};
}

} // namespace

TEST(MadeTemplates, WorkingScriptsDifferOnlyInIncludesAndAddonMarkers) {
    for (LineEnds e : {LineEnds::CrLf, LineEnds::Lf}) {
        const GameScripts s = scripts(e);
        QByteArray expected = s.game;
        // QByteArray::replace heeds case and spacing, so the searched text must be spelled as in
        // the game script, tab included. Any other spelling would replace nothing and leave the
        // old include in the expected bytes.
        expected.replace(ends("include\tdefs.con\n", e), ends("include DN3DDEFS.CON\n", e));
        expected.replace(ends("INCLUDE USER.CON\n", e),
                         ends("include DN3DUSER.CON\n", e) + ends(kMarkers, e));
        EXPECT_EQ(madeOne(s, "DN3DGame.con"), expected);
        // The user and defs scripts are taken byte for byte (the 0xFE included).
        EXPECT_EQ(madeOne(s, "DN3Duser.con"), s.user);
        EXPECT_EQ(madeOne(s, "Euser.con"), s.user);
        EXPECT_EQ(madeOne(s, "DN3Ddefs.con"), s.defs);
        EXPECT_EQ(madeOne(s, "EDefs.con"), s.defs);
    }
}

TEST(MadeTemplates, EachSectionMarkerStandsRightBeforeItsFirstActor) {
    const GameScripts s = scripts(LineEnds::CrLf);
    // Latin-1 turns each byte into one character, so toLatin1 at the end gives back the same bytes
    // for the comparison with the script.
    const QString group = QString::fromLatin1(madeOne(s, "EGame.con"));
    // marker -> the line that must follow it
    const std::pair<const char*, const char*> expected[] = {
        {"Item Code Starts", "actor ATOMICHEALTH 0"},
        {"Weapon Code Starts", "actor FIRSTGUNSPRITE 0"},
        {"AplayerCodeStart", "actor APLAYER MAXPLAYERHEALTH PSTAND 0 0"},
        {"TROOP/LIZTROOPSTARTCODE", "actor LIZTROOPRUNNING TROOPSTRENGTH"},
        {"PigCopCodeStart", "useractor enemy PIGCOP PIGCOPSTRENGTH"},
        {"Boss1 Code Start", "actor BOSS1 BOSS1STRENGTH"},
    };
    // The line break in front makes the marker a whole line, and the one after the actor line
    // stops a longer actor line from matching.
    for (const auto& [marker, next] : expected)
        EXPECT_TRUE(group.contains(QStringLiteral("\r\n// %1\r\n%2\r\n").arg(marker, next)))
            << marker;
    // count_if yields 1 for a marker in the table above and 0 for any other, so a section whose
    // actors the script lacks must have no marker either.
    for (const SectionMarker& m : gameSectionMarkers())
        EXPECT_EQ(group.count(m.marker),
                  int(std::count_if(std::begin(expected), std::end(expected),
                                    [&](const auto& e) { return m.marker == e.first; })))
            << "once where its actors are, never elsewhere: " << m.marker.toStdString();
    // The CON group editor renames the includes as written; nothing else changed.
    QString original = group;
    // The pattern takes whole comment lines with their CRLF: "// Item Code Starts" ends in Start
    // plus s, the LIZTROOP marker in STARTCODE. What is left, with the two includes put back, must
    // be the script again.
    original.remove(QRegularExpression(QStringLiteral("// [^\r\n]*(Start|STARTCODE)s?\r\n")));
    original.replace(QStringLiteral("include DEFS.CON"), QStringLiteral("include\tdefs.con"));
    original.replace(QStringLiteral("include USER.CON"), QStringLiteral("INCLUDE USER.CON"));
    EXPECT_EQ(original.toLatin1(), s.game);
}

TEST(MadeTemplates, NoneFromAScriptThatCannotRunTheGame) {
    const GameScripts real = scripts(LineEnds::CrLf);
    struct Case {
        const char* what;
        QByteArray game;
    };
    // Each case spoils the game script alone; the user and defs scripts passed below stay intact.
    // The script is copied first because replace changes the array it is called on.
    const Case cases[] = {
        {"a stand-in without actors", "include DEFS.CON\r\ninclude USER.CON\r\n"},
        {"no include of USER.CON",
         QByteArray(real.game).replace("INCLUDE USER.CON", "// USER.CON")},
        {"the player only in a comment",
         QByteArray(real.game).replace("actor APLAYER", "// actor APLAYER")},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(madeTemplates({c.game, real.user, real.defs})) << c.what;
}

namespace {

// The expected lists of written and hand-made templates below follow this order.
const QStringList kNames = {"DN3DGame.con", "DN3Ddefs.con", "DN3Duser.con",
                            "EGame.con",    "Euser.con",    "EDefs.con"};

// t has to be declared before program, whose initializer makes a folder in it. Each bundled
// template holds its own name after the word bundled, so the bytes tell whether a bundled or a
// made one lies in the program folder.
struct Folders {
    TempFolder t;
    QString program = t.makeFolder("program");
    QList<Template> bundled;
    Folders() {
        for (const QString& name : kNames) {
            bundled.append({name, "bundled " + name.toLatin1()});
            t.write("program/" + name, bundled.last().bytes);
        }
    }
    QByteArray inProgram(const QString& name) const { return t.read("program/" + name); }
    TemplatesInstalled install(const QString& game) {
        return installConTemplates(program, t.file(game), bundled);
    }
};

} // namespace

TEST(InstallConTemplates, ReplacesOnlyTheBundledOrItsOwnMadeTemplates) {
    Folders f;
    testsupport::writeGameScripts(f.t.file("GameA"), LineEnds::CrLf, "game.con", "User.Con",
                                  "DEFS.CON");
    testsupport::writeGameScripts(f.t.file("GameB"), LineEnds::Lf);
    f.t.makeFolder("Demo");
    f.t.write("Demo/GAME.CON", "include DEFS.CON\r\ninclude USER.CON\r\n");
    f.t.write("Demo/USER.CON", "define X 1\r\n");
    f.t.write("Demo/DEFS.CON", "\r\n");
    // These are neither the bundled bytes nor made ones, so the install must take the file for the
    // user's.
    f.t.write("program/EDefs.con", "put here by hand");
    ASSERT_TRUE(QFile::remove(f.t.file("program/Euser.con")));

    // Of the six names Euser.con is gone and EDefs.con is hand-made, which leaves four to write.
    TemplatesInstalled done = f.install("GameA");
    EXPECT_EQ(done.written,
              QStringList({"DN3DGame.con", "DN3Ddefs.con", "DN3Duser.con", "EGame.con"}));
    EXPECT_EQ(done.byHand, QStringList{"EDefs.con"});
    EXPECT_TRUE(done.failures.isEmpty());
    EXPECT_EQ(f.inProgram("DN3Duser.con"), testsupport::userScript(LineEnds::CrLf));
    EXPECT_EQ(f.inProgram("EDefs.con"), "put here by hand");
    EXPECT_FALSE(f.t.has("program/Euser.con")) << "a missing template stays missing";

    EXPECT_TRUE(f.install("GameA").written.isEmpty()) << "made from this folder already";

    done = f.install("GameB");
    EXPECT_EQ(done.written.size(), 4) << "made from another game folder: made again";
    EXPECT_EQ(f.inProgram("DN3Duser.con"), testsupport::userScript(LineEnds::Lf));

    // A made template the user edits afterwards is theirs.
    f.t.write("program/DN3Duser.con", "edited by hand");
    // Demo has all three scripts but no actors, so nothing can be made from it. The three
    // templates still known as made go back to their bundled bytes, while the edited one joins the
    // hand-made.
    done = f.install("Demo");
    EXPECT_EQ(done.byHand, QStringList({"DN3Duser.con", "EDefs.con"}));
    for (const char* name : {"DN3DGame.con", "DN3Ddefs.con", "EGame.con"})
        EXPECT_EQ(f.inProgram(name), "bundled " + QByteArray(name))
            << "without the game's scripts the bundled template is used again";
    // Four were written the first time; the edited DN3Duser.con no longer counts, so three remain.
    EXPECT_EQ(f.install("GameA").written.size(), 3) << "bundled ones are made again";
    EXPECT_EQ(f.inProgram("DN3Duser.con"), "edited by hand");
}

// A game script far larger than any real one is not read: the bundled templates stay, and
// the failure says which file, its size and the bound.
TEST(InstallConTemplates, AGameScriptFarTooLargeIsReportedAndNotRead) {
    Folders f;
    testsupport::writeGameScripts(f.t.file("Game"), LineEnds::CrLf);
    // 50 << 20 is 52428800 bytes, or 50 MiB. The same number is passed below as the size the
    // message has to state.
    ASSERT_TRUE(testsupport::makeHuge(f.t.file("Game/GAME.CON"), 50 << 20));
    const TemplatesInstalled done = f.install("Game");
    EXPECT_TRUE(done.written.isEmpty());
    ASSERT_EQ(done.failures.size(), 1);
    EXPECT_TRUE(testsupport::namesFileSizeAndBound(done.failures[0], f.t.file("Game/GAME.CON"),
                                                   50 << 20, limits::kConScript))
        << done.failures[0].toStdString();
    EXPECT_EQ(f.inProgram("DN3DGame.con"), "bundled DN3DGame.con");
}

// A disk too full for the note of made templates never leaves templates of ours counted as
// the player's: a template is noted before it is written.
TEST(InstallConTemplates, AFullDiskNeverLeavesOurTemplatesCountedAsThePlayers) {
    Folders f;
    // Game folders with long names: the note outgrows every template.
    const QString deep = QString(200, 'd') + "/" + QString(200, 'e') + "/" + QString(200, 'f');
    const QString gameA = "A/" + deep;
    const QString gameB = "B/" + deep;
    testsupport::writeGameScripts(f.t.file(gameA), LineEnds::CrLf);
    testsupport::writeGameScripts(f.t.file(gameB), LineEnds::Lf);
    ASSERT_EQ(f.install(gameA).written.size(), 6);
    qint64 largest = 0;
    const auto fromB = madeTemplates(scripts(LineEnds::Lf));
    ASSERT_TRUE(fromB);
    for (const Template& t : *fromB)
        largest = std::max(largest, qint64(t.bytes.size()));
    // Room for any single template made from gameB, with 100 bytes to spare, but not for the note,
    // which the next assertion confirms. The limit has to fall between the two, or the install
    // would not fail at the note.
    const qint64 nearlyFull = largest + 100;
    ASSERT_GT(f.t.read("program/MadeTemplates.txt").size(), nearlyFull);

    TemplatesInstalled done;
    {
        // The limit holds until the end of this block, so the install after it can write again.
        const testsupport::FileSizeLimit limit(nearlyFull);
        done = f.install(gameB);
    }
    EXPECT_FALSE(done.failures.isEmpty());
    EXPECT_TRUE(done.failures.join("").contains("MadeTemplates.txt"));

    // Going back to gameA shows what the failed install left: a template taken for the player's
    // would appear in byHand and keep its old bytes.
    done = f.install(gameA);
    EXPECT_TRUE(done.byHand.isEmpty()) << done.byHand.join(", ").toStdString();
    for (const QString& name : kNames)
        EXPECT_EQ(f.inProgram(name), madeOne(scripts(LineEnds::CrLf), name)) << name.toStdString();
}
