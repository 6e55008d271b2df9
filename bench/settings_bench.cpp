// Reading a well-used DUKE3D.CFG into the settings and writing them back into its text.
#include "setupfile/cfg_fixture.h"
#include "setupfile/game_settings.h"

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

BENCHMARK_MAIN();
