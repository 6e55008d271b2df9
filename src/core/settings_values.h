#pragma once

#include <QString>
#include <optional>

// Text forms of the settings store: option buttons "True"/"False", check boxes "0"/"1",
// selections as the index ("-1" for none), counts as decimal numbers.
namespace core::settings {

QString boolText(bool value);
QString intText(int value);
// "True"/"False" in any letter case, or a number (non-zero is true); nothing else.
std::optional<bool> parseBool(const QString& text);
// A whole number, blanks around it allowed; a decimal fraction rounds half to even.
std::optional<int> parseInt(const QString& text);

// Folders of the demo installation inside the data folder.
QString demoFolder(const QString& dataFolder, const QString& sub);

} // namespace core::settings
