// DUKE3D.CFG: settings and key bindings read, written back and read again.
#include "core/text_buffer.h"
#include "core/text_lines.h"
#include "fuzz_input.h"
#include "setupfile/cfg_text.h"
#include "setupfile/game_settings.h"
#include "setupfile/key_bindings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::latin1(data, size);
    setupfile::GameSettings settings;
    setupfile::readSettingsFromCfg(text, settings);
    setupfile::GetCfgValue(text, u"ScreenSize =");
    setupfile::Getstrnoqfromline(text, u"RTSName =");

    core::TextBuffer buffer;
    buffer.setText(text);
    setupfile::writeSettingsToCfg(settings, true, buffer);
    // Where lines are joined nothing may be replaced: the text stays as it was read.
    if (core::holdsJoinedSettings(text) && !text.contains(u'\r') && !text.contains(u'\n'))
        fuzz::require(buffer.text() == text);

    QString keys = buffer.text();
    setupfile::setKeyBindings(keys, setupfile::readKeyBindings(keys));
    return 0;
}
