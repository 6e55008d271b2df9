// Reading a well-used DUKE3D.CFG into the settings and writing them back into its text; and
// the program's settings file saved and read back at two sizes, so the growth shows.
#include "platform/settings_store.h"
#include "setupfile/cfg_fixture.h"
#include "setupfile/game_settings.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void SettingsRoundTripSixKilobytes(benchmark::State& state) {
    const QString text = testfixture::paddedSetupProgramCfg(6 * 1024);
    for (auto _ : state) {
        setupfile::GameSettings settings;
        setupfile::readSettingsFromCfg(text, settings);
        core::TextBuffer buffer;
        buffer.setText(text);
        setupfile::writeSettingsToCfg(settings, true, buffer);
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(SettingsRoundTripSixKilobytes)->Unit(benchmark::kMicrosecond);

// Many names once took seconds: each value was looked up among all the others. Four times the
// names should take about four times as long.
static void SettingsFileSaveAndLoad(benchmark::State& state) {
    const int names = int(state.range(0));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("BRENVAV1.ini"));
    for (auto _ : state) {
        {
            platform::IniSettingsStore store(file);
            for (int i = 0; i < names; ++i)
                store.set(QStringLiteral("DMPlayerNames"), QStringLiteral("Name %1").arg(i),
                          QStringLiteral("Player %1").arg(i));
            if (!store.flush())
                state.SkipWithError("the settings file could not be written");
        }
        const platform::IniSettingsStore store(file);
        benchmark::DoNotOptimize(
            store.get(QStringLiteral("dmplayernames"), QStringLiteral("name 1")));
    }
    state.SetComplexityN(names);
}
BENCHMARK(SettingsFileSaveAndLoad)
    ->Arg(10'000)
    ->Arg(40'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
