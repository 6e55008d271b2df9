// The demo add-ons shipped in data/demo/addons are made from the recipes below.
// To remake them after changing a recipe, run this test binary with
// BRENVA_WRITE_DEMO_ADDONS=1; otherwise the test checks that the files match.

#include "addons/addon_file.h"
#include "support/addon_builder.h"
#include "support/qt_printers.h"
#include "support/temp_folders.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <gtest/gtest.h>

using testsupport::AddonBuilder;

namespace {

QString s(const char* text) {
    return QString::fromLatin1(text);
}

AddonBuilder biggerGuns() {
    return AddonBuilder(s("Bigger Guns"))
        .description(s("Bigger Guns makes the pistol hit harder and gives the kick a sound of "
                       "its own.\r\n\r\nSet the pistol's strength and the size of its clip "
                       "below; the defaults are the game's own."))
        .variable(s("BGPISTOLPOWER"), s("Pistol shot strength"), 6, 1, 250, 6)
        .variable(s("BGPISTOLCLIP"), s("Pistol clip size"), 12, 1, 99, 12)
        .fileInclude(s("BIGGUNS"), s("// Bigger Guns: extra script, included by DN3DGAME.CON\r\n"
                                     "state bigguns_ricochet\r\n"
                                     "  ifrnd 16\r\n"
                                     "    sound PISTOL_RICOCHET\r\n"
                                     "ends"))
        .blockReplace(s("PISTOLPOWER"), s("// Bigger Guns: the pistol's strength\r\n"
                                          "define BGPISTOLSTRENGTH BGPISTOLPOWER\r\n"
                                          "/*"))
        .blockInsert(s("KICKSOUND"), s("// Bigger Guns: a sound for the kick\r\n"
                                       "state bigguns_kick\r\n"
                                       "  sound KICK_HIT\r\n"
                                       "ends"))
        .userLine(s("// Bigger Guns: a wider pistol clip"))
        .userLine(s("define BGCLIPSHOWN 1"));
}

// QSSTEP needs both user lines: the define gives the name its number, 420, and definesound ties
// that number to QSSTEP.VOC, the file made by clickVoc.
AddonBuilder quietSteps() {
    return AddonBuilder(s("Quiet Steps"))
        .description(s("Quiet Steps adds a soft footstep sound. It has nothing to "
                       "configure."))
        .blockInsert(s("FOOTSTEPS"), s("// Quiet Steps: footsteps\r\n"
                                       "state quietsteps_step\r\n"
                                       "  ifrnd 4\r\n"
                                       "    sound QSSTEP\r\n"
                                       "ends"))
        .userLine(s("// Quiet Steps: the footstep sound"))
        .userLine(s("define QSSTEP 420"))
        .userLine(s("definesound QSSTEP QSSTEP.VOC 0 0 128 0 0"));
}

// A tiny Creative voice file: header, one 8-bit sound block of a short click, terminator.
QByteArray clickVoc() {
    // The explicit length takes exactly 20 bytes, 19 of text and the 0x1a behind it. The three
    // words below add 6, which makes the header size of 26.
    QByteArray b("Creative Voice File\x1a", 20);
    // Writes the low byte first whatever the machine's own byte order, so the recipe gives the
    // same file everywhere: 0x010a becomes 0a 01.
    const auto word = [&b](int v) {
        b.append(char(v & 0xff));
        b.append(char((v >> 8) & 0xff));
    };
    word(26);     // header size
    word(0x010a); // version 1.10
    // In 16 bits ~0x010a is 0xfef5; adding 0x1234 gives 0x11129, of which the low 16 bits, 0x1129,
    // are kept.
    word(0x1129); // check word: ~version + 0x1234
    QByteArray samples;
    // Eight samples make one square wave, four above the middle value 0x80 and four below, so 64
    // samples give eight waves, about 6 ms of sound.
    for (int i = 0; i < 64; ++i)
        samples.append(char(i % 8 < 4 ? 0xa0 : 0x60));
    b.append(char(1)); // sound data block
    // The block length also counts the time constant and the format byte that come before the
    // samples: 64 + 2 = 66. It is stored in three bytes, low one first; the third is a fixed 0, so
    // the length must stay below 65536.
    const int length = samples.size() + 2;
    b.append(char(length & 0xff));
    b.append(char((length >> 8) & 0xff));
    b.append(char(0));
    // Whole-number division gives 90, so the byte is 166 and the rate it stands for is 1000000 /
    // 90, about 11111 Hz.
    b.append(char(256 - 1000000 / 11025)); // time constant for 11025 Hz
    b.append(char(0));                     // 8-bit unsigned PCM
    b.append(samples);
    b.append(char(0)); // terminator
    return b;
}

struct DemoFile {
    QString relativePath;
    QByteArray bytes;
};

QList<DemoFile> demoFiles() {
    return {
        {s("BIGGUNS/BIGGUNS.add"), biggerGuns().bytes()},
        {s("QUIETSTEPS/QUIETSTEPS.add"), quietSteps().bytes()},
        {s("QUIETSTEPS/QSSTEP.VOC"), clickVoc()},
    };
}

QString demoAddonFolder() {
    return testsupport::sourceDataFolder() + s("/demo/addons");
}

} // namespace

TEST(DemoAddons, ShippedFilesMatchTheirRecipes) {
    // Being set is enough, whatever the value. In that mode the files are replaced and nothing is
    // compared.
    const bool write = qEnvironmentVariableIsSet("BRENVA_WRITE_DEMO_ADDONS");
    for (const DemoFile& f : demoFiles()) {
        const QString path = demoAddonFolder() + QLatin1Char('/') + f.relativePath;
        if (write) {
            // Fields 0 to -2 drop the file name, so ".../BIGGUNS/BIGGUNS.add" gives ".../BIGGUNS".
            // The folder must exist before QFile can create a file in it.
            QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(f.bytes);
            continue;
        }
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(in.readAll(), f.bytes) << path.toStdString() << " differs from its recipe";
    }
}

TEST(DemoAddons, ReadBackWhole) {
    const auto guns = addons::readAddonFile(addons::addonFilePath(demoAddonFolder(), s("BIGGUNS")));
    ASSERT_TRUE(guns);
    // These counts repeat the calls made in biggerGuns, so a call added there has to be counted
    // here too.
    EXPECT_EQ(guns->variables.size(), 2);
    EXPECT_EQ(guns->fileIncludes.size(), 1);
    EXPECT_EQ(guns->blockReplaces.size(), 1);
    EXPECT_EQ(guns->blockInserts.size(), 1);
    EXPECT_EQ(guns->userLines.size(), 2);
    const auto quiet =
        addons::readAddonFile(addons::addonFilePath(demoAddonFolder(), s("QUIETSTEPS")));
    ASSERT_TRUE(quiet);
    EXPECT_EQ(quiet->header.variableCount, 0);
}

// The game's own scripts number their sounds 0 to 395 (BELLSND, the last, came with 1.4) and
// the game holds 450 sounds (0 to 449). A bundled add-on's sound takes a number in between, so
// merging it re-points none of the game's sounds.
TEST(DemoAddons, SoundsTakeNumbersTheGameLeavesFree) {
    QStringList checked;
    for (const char* tag : {"BIGGUNS", "QUIETSTEPS"}) {
        const auto addon = addons::readAddonFile(addons::addonFilePath(demoAddonFolder(), s(tag)));
        ASSERT_TRUE(addon) << tag;
        QHash<QString, int> defines;
        QStringList sounds;
        // The defines are gathered from all the lines before a sound is looked up, so a
        // definesound may come before its define. Quiet Steps gives QSSTEP = 420. BGCLIPSHOWN is
        // gathered as well, but no definesound names it, so its 1 is not held against the range.
        for (const QString& line : addon->userLines) {
            const QStringList words = line.simplified().split(QLatin1Char(' '));
            if (words.size() >= 3 && words[0] == "define")
                defines.insert(words[1], words[2].toInt());
            else if (words.size() >= 2 && words[0] == "definesound")
                sounds << words[1];
        }
        for (const QString& sound : sounds) {
            ASSERT_TRUE(defines.contains(sound)) << sound.toStdString();
            EXPECT_GE(defines[sound], 396) << sound.toStdString() << " is one of the game's";
            EXPECT_LE(defines[sound], 449) << sound.toStdString() << " is beyond the game's sounds";
            checked << sound;
        }
    }
    // Without this the test would also pass if no line had been recognised as a sound.
    EXPECT_EQ(checked, QStringList{s("QSSTEP")});
}
