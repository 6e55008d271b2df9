#pragma once

#include <QString>

// DUKE3D.CFG is shared with the game and its setup program, which may rewrite it while the
// program is open. The program's own changes are carried onto the file as it is now, line by
// line, so that what the others wrote survives.
namespace setupfile {

// The lines edited changes against base (the text as the program last read or wrote it),
// written into now (the file as it is at this moment): each changed line replaces the line of
// the same setting in now (its name before the "=", ignoring case and blanks; the n-th line of
// a name stands for the n-th); a setting now lacks is not added. Every other line is now's,
// line ends included. With no change in edited, now is returned; when edited's lines cannot be
// paired with base's, edited is.
QString mergeCfgEdits(const QString& base, const QString& edited, const QString& now);

} // namespace setupfile
