/*
 * Checks how a group's name becomes file names, script text, a batch file and a play-test command
 * line. The functions take plain values and return plain values, so no window or folder is set up.
 * A name is made from an answer or read from a description file, then judged by the problem
 * functions, where an empty string means accepted, and finally put in front of the fixed file
 * endings.
 */
#include "congroups/con_group_export.h"
#include "congroups/con_group_files.h"
#include "core/text_buffer.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace congroups;

TEST(ConGroupFiles, NamesFromAnAnswerAndFromADescriptionFile) {
    EXPECT_EQ(newGroupName("my_g"), "MY_G");
    EXPECT_EQ(newGroupName("ab"), "AB");
    EXPECT_EQ(newGroupName("my_group"), "MY_GROUP") << "never cut";
    EXPECT_EQ(newGroupNameProblem("MY_G"), "");
    // A new name may have four characters, so MY_GR with five is refused. A description file
    // already on disk is not held to that: mygroup.cgp below gives MYGROUP, seven letters.
    EXPECT_NE(newGroupNameProblem("MY_GR"), "");
    EXPECT_NE(newGroupNameProblem("A B"), "");
    EXPECT_EQ(groupNameOfDescription("mygroup.cgp"), "MYGROUP");
    EXPECT_EQ(groupNameOfDescription("a.CGP"), "A");
    EXPECT_EQ(groupNameOfDescription(".cgp"), std::nullopt);
    EXPECT_EQ(groupNameOfDescription("cgp"), std::nullopt);
    EXPECT_EQ(scriptFileNames("ABCD"),
              (QStringList{"ABCDGAME.CON", "ABCDUSER.CON", "ABCDDEFS.CON", "ABCDXTRA.CON"}));
    EXPECT_EQ(groupFileName("ABCD", DescriptionFile), "ABCD.CGP");
}

TEST(ConGroupFiles, OnlyNamesTheGameCanOpenAreTaken) {
    for (const char* good : {"ABCD", "MY_G", "A1-2", "$~!{"})
        EXPECT_EQ(groupNameProblem(good), "") << good;
    // A slash or dots would put the group's files outside the CON folder.
    // A percent sign would be expanded when the group's exported batch file runs.
    for (const char* bad : {"../X", "A/B", "A B", "A.B", "A\\B", "A*", "\xC4", "%1", "A%"})
        EXPECT_NE(groupNameProblem(QString::fromLatin1(bad)), "") << bad;
}

TEST(ConGroupFiles, TheGameScriptIncludesTheGroupsOwnFiles) {
    const QString templ = "// game\r\nInclude defs.con\r\ninclude USER.CON\r\nactor x\r\n";
    EXPECT_EQ(groupGameText(templ, "ABCD"),
              "// game\r\ninclude ABCDDEFS.CON\r\ninclude ABCDUSER.CON\r\nactor x\r\n"
              "include ABCDXTRA.CON");

    // Only the first 5000 characters are searched, and only the first include of each.
    const QString late = QString(5000, 'x') + "include DEFS.CON\n";
    // The include starts at position 5000, just past the searched positions 0 to 4999, so it stays
    // as it is. The extra script's include is still added at the end.
    EXPECT_EQ(groupGameText(late, "AB"), late + "include ABXTRA.CON");
    EXPECT_EQ(groupGameText("include USER.CON include USER.CON\n", "AB"),
              "include ABUSER.CON include USER.CON\ninclude ABXTRA.CON");

    // A last line without a line break keeps the include off it, in the text's own line break.
    EXPECT_EQ(groupGameText("a\nends", "AB"), "a\nends\ninclude ABXTRA.CON");
}

TEST(ConGroupFiles, AFileEndsWithOneLineBreakHoweverOftenItIsSaved) {
    // The closing break copies the kind the text already uses; a text without any, even an empty
    // one, gets CR LF.
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"abc", "abc\r\n"},
        {"abc\r\n", "abc\r\n"},
        {"a\nb", "a\nb\n"},
        {"a\nb\n", "a\nb\n"},
        {"a\rb", "a\rb\r"},
        {"", "\r\n"},
        {QString::fromLatin1("\xE9\xA0\xFF"), "\xE9\xA0\xFF\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::textFileBytes(c.text), c.bytes) << c.text.toStdString();
}

TEST(ConGroupExport, BatchFileAndPlayTestLine) {
    EXPECT_EQ(batchFileName("abcd"), "abcd.BAT");
    EXPECT_EQ(batchFileText("abcd"), "Duke3d.exe /XABCDGAME.CON %1 %2 %3 %4 %5 %6 %7\r\n");

    // The map needs both the first and the third flag: /gone.map fails the third, /there.map the
    // first. The fourth flag decides on its own whether /q and the number follow.
    const struct {
        PlayTestChoices choices;
        QString line;
    } cases[] = {
        {{}, "/XABCDGAME.CON"},
        {{true, "C:/MAPS/MY MAP.MAP", true, true, "4"},
         "/XABCDGAME.CON -map C:/MAPS/MY MAP.MAP /q4"},
        {{true, "/gone.map", false, false, "4"}, "/XABCDGAME.CON"},
        {{false, "/there.map", true, true, "2"}, "/XABCDGAME.CON /q2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(playTestCommandLine("ABCDGAME.CON", c.choices), c.line);
}
