#include "congroups/con_editor_text.h"
#include "congroups/con_group_files.h"
#include "support/temp_folders.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace congroups;

namespace {

QString templateText(const QString& name) {
    QFile f(testsupport::sourceDataFolder() + "/" + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

} // namespace

// Every section jump must find its marker in the template its pane starts from.
TEST(Templates, CarryTheMarkersOfEverySectionJump) {
    const QString game = templateText(kTemplateFiles[0]);
    const QString user = templateText(kTemplateFiles[1]);
    ASSERT_FALSE(game.isEmpty() || user.isEmpty());
    for (const SectionJump& j : gameJumps()) {
        if (j.marker) {
            EXPECT_GE(findText(game, j.marker, 0), 0) << j.item;
        }
    }
    for (const auto* jumps : {&userJumps(), &userSoundJumps()})
        for (const SectionJump& j : *jumps) {
            if (j.marker) {
                EXPECT_GE(findText(user, j.marker, 0), 0) << j.item;
            }
        }
}

// The user template names the music the slots of the attached-files window rewrite.
TEST(Templates, TheUserTemplateNamesTheLevelMusic) {
    const QString user = templateText(kTemplateFiles[1]);
    for (const char* music : {"stalker.mid", "dethtoll.mid", "whomp.mid", "233c.mid"})
        EXPECT_GE(findText(user, music, 0), 0) << music;
}

// The demo installation's group names its own files, as the editor would have made it.
TEST(Templates, TheDemoGroupIncludesItsOwnFiles) {
    const QString game = templateText("demo/con/DEMOGAME.CON");
    for (const char* include :
         {"include DEMODEFS.CON", "include DEMOUSER.CON", "include DEMOXTRA.CON"})
        EXPECT_TRUE(game.contains(include)) << include;
    for (const char* name : {"DEMO.CGP", "DEMOUSER.CON", "DEMODEFS.CON", "DEMOXTRA.CON"})
        EXPECT_FALSE(templateText(QStringLiteral("demo/con/") + name).isEmpty()) << name;
}
