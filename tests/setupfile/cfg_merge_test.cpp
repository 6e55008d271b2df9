/*
 * Checks the merge of three versions of one config text: the one the program read, the one it made
 * from that, and the one the file holds now. The result is the file's present text with the
 * program's own line changes put in, or the program's text when the lines cannot be paired. The
 * cases form one table run through mergeCfgEdits, which takes strings and returns a string, so
 * each case stands alone.
 */
#include "setupfile/cfg_merge.h"

#include <gtest/gtest.h>

using namespace setupfile;

namespace {

struct MergeCase {
    const char* name;
    QString base;
    QString edited;
    QString now;
    QString expected;
};

TEST(CfgMerge, CarriesTheProgramsChangesOntoTheFileAsItIsNow) {
    const QString base = "[Screen Setup]\r\nScreenSize = 8\r\nDetail = 1\r\n[Sound Setup]\r\n"
                         "FXVolume = 220\r\n";
    // Two blanks, as in "Detail =  0", mark a line the program changed. In the rewritten file the
    // setting is found despite its new place and small letters; it takes the program's spelling
    // but keeps the file's LF. The added line "C = 4" prevents pairing, so the file's A = 9 gives
    // way to A = 1. A line end added after the last line is no new line: that case still pairs,
    // and ScreenSize = 40 survives.
    const MergeCase cases[] = {
        {"nothing changed by the program: the file as it is now", base, base,
         "[Screen Setup]\r\nScreenSize = 40\r\nDetail = 1\r\n[Sound Setup]\r\nFXVolume = 100\r\n",
         "[Screen Setup]\r\nScreenSize = 40\r\nDetail = 1\r\n[Sound Setup]\r\nFXVolume = 100\r\n"},
        {"the file unchanged: the program's text", base,
         "[Screen Setup]\r\nScreenSize = 8\r\nDetail =  0\r\n[Sound Setup]\r\nFXVolume = 220\r\n",
         base,
         "[Screen Setup]\r\nScreenSize = 8\r\nDetail =  0\r\n[Sound Setup]\r\nFXVolume = 220\r\n"},
        {"changes on other lines: both kept", base,
         "[Screen Setup]\r\nScreenSize = 8\r\nDetail =  0\r\n[Sound Setup]\r\nFXVolume = 220\r\n",
         "[Screen Setup]\r\nScreenSize = 40\r\nDetail = 1\r\n[Sound Setup]\r\nFXVolume = 100\r\n",
         "[Screen Setup]\r\nScreenSize = 40\r\nDetail =  0\r\n[Sound Setup]\r\nFXVolume = 100\r\n"},
        {"the same line changed by both: the program's", base,
         "[Screen Setup]\r\nScreenSize =  48\r\nDetail = 1\r\n[Sound Setup]\r\nFXVolume = 220\r\n",
         "[Screen Setup]\r\nScreenSize = 40\r\nDetail = 1\r\n[Sound Setup]\r\nFXVolume = 220\r\n",
         "[Screen Setup]\r\nScreenSize =  48\r\nDetail = 1\r\n[Sound Setup]\r\nFXVolume = 220\r\n"},
        {"a file rewritten with other lines, order, case and LF ends", base,
         "[Screen Setup]\r\nScreenSize = 8\r\nDetail =  0\r\n[Sound Setup]\r\nFXVolume = 220\r\n",
         "[Sound Setup]\nfxvolume = 100\nMusicVolume = 9\n[Screen Setup]\ndetail = 1\n"
         "ScreenSize = 40\n",
         "[Sound Setup]\nfxvolume = 100\nMusicVolume = 9\n[Screen Setup]\nDetail =  0\n"
         "ScreenSize = 40\n"},
        {"a setting the file no longer has is not added", base,
         "[Screen Setup]\r\nScreenSize = 8\r\nDetail =  0\r\n[Sound Setup]\r\nFXVolume = 220\r\n",
         "[Screen Setup]\r\nScreenSize = 40\r\n", "[Screen Setup]\r\nScreenSize = 40\r\n"},
        {"the n-th line of a name stands for the n-th", "A = 1\r\nKey = 1\r\nKey = 2\r\n",
         "A = 1\r\nKey = 1\r\nKey = 5\r\n", "A = 3\r\nKey = 1\r\nKey = 2\r\n",
         "A = 3\r\nKey = 1\r\nKey = 5\r\n"},
        {"a line end the write added to the text read", "ScreenSize = 8\r\nDetail = 1",
         "ScreenSize = 8\r\nDetail =  0\r\n", "ScreenSize = 40\r\nDetail = 1\r\n",
         "ScreenSize = 40\r\nDetail =  0\r\n"},
        {"lines that cannot be paired: the program's text", "A = 1\r\nB = 2\r\n",
         "A = 1\r\nB = 3\r\nC = 4\r\n", "A = 9\r\nB = 2\r\n", "A = 1\r\nB = 3\r\nC = 4\r\n"},
    };
    for (const MergeCase& c : cases)
        EXPECT_EQ(mergeCfgEdits(c.base, c.edited, c.now), c.expected) << c.name;
}

} // namespace
