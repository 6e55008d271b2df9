#pragma once

#include <QString>

namespace core {
class Program;

// The splash window.
void showSplash(Program& program);
void hideSplash(Program& program);
// How fast a splash caption plays: a phase of start-up, or the name of an add-on found, which
// passes faster since there may be dozens of them.
enum class CaptionPace { Phase, Addon };
// Shows an animated caption on the splash window and waits until it has played.
void loadingdisplay(Program& program, const QString& caption, int effect,
                    CaptionPace pace = CaptionPace::Phase);
} // namespace core
