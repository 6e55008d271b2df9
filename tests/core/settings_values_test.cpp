/*
 * Checks that setting texts convert to values, with nullopt for text that is no value, and that
 * names in an ini file are found whatever their case.
 */
#include "core/settings_values.h"
#include "platform/settings_store.h"
#include "support/temp_folders.h"

#include <gtest/gtest.h>

using namespace core::settings;

TEST(SettingsValues, Conversions) {
    EXPECT_EQ(parseBool("True"), true);
    EXPECT_EQ(parseBool("false"), false);
    EXPECT_EQ(parseBool("-1"), true);
    EXPECT_EQ(parseBool(""), std::nullopt);
    EXPECT_EQ(parseBool("maybe"), std::nullopt);
    EXPECT_EQ(parseInt(" 12 "), 12);
    EXPECT_EQ(parseInt("-1"), -1);
    EXPECT_EQ(parseInt("2.5"), 2) << "halves go to even";
    EXPECT_EQ(parseInt("3.5"), 4);
    EXPECT_EQ(parseInt(""), std::nullopt);
    EXPECT_EQ(parseInt("1x"), std::nullopt);
    // This is above 2147483647, the largest 32-bit int, so there is no value rather than a cut-off
    // one.
    EXPECT_EQ(parseInt("99999999999"), std::nullopt);
}

TEST(SettingsStore, IniStoreMatchesNamesIgnoringCase) {
    testsupport::TempFolder t;
    const QString file = t.file("BRENVAV1.ini");
    {
        platform::IniSettingsStore store(file);
        store.set("LevelList", "E1L1M", "MYMAP.MAP");
        store.set("Preferences", "CleanMap", "1");
        store.set("Preferences", "CONEditMapName", "");
        ASSERT_TRUE(store.flush());
    }
    // Opened after the first store is gone, so its values come from the file.
    platform::IniSettingsStore store(file);
    EXPECT_EQ(store.get("levellist", "e1l1m"), "MYMAP.MAP");
    EXPECT_EQ(store.get("Preferences", "CleanMAP"), "1");
    // A name stored with an empty value still exists. As get gives an empty text for a missing
    // name too, contains is what tells the two apart.
    EXPECT_TRUE(store.contains("PREFERENCES", "coneditmapname"));
    EXPECT_FALSE(store.contains("Preferences", "Missing"));
    EXPECT_EQ(store.get("Preferences", "Missing"), "");
    store.set("preferences", "CLEANMAP", "0"); // replaces, never twins
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(platform::IniSettingsStore(file).get("Preferences", "CleanMap"), "0");
    // The count heeds case, so it finds the key in its first spelling, not in that of the last
    // set.
    EXPECT_EQ(t.read("BRENVAV1.ini").count("leanMap"), 1);
}
