#pragma once

#include <QString>
#include <ostream>

// Failure messages show texts as text. Internal linkage: other test files may print
// QString their own way.
[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
