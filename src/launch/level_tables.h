#pragma once

#include <QString>
#include <QStringList>

// Names of the game's three episodes and their eleven levels each, as the program shows
// them, and the file names a play-list slot is installed under. The spellings are the
// program's own texts and differ between the play list and the warp list on purpose.
namespace launch {

// Items of the play-list episode chooser `episodlist`.
QStringList playListEpisodeNames();
// Items of the warp episode chooser `cmbEpisodesp`.
QStringList warpEpisodeNames();

// Captions of the eleven play-list slots of an episode (0..2); empty for any other episode.
QStringList playListLevelNames(int episode);
// Items of the warp level chooser `cmbLevelsp` for an episode (0..2).
QStringList warpLevelNames(int episode);

// The game-folder music file of level (0..10) of episode (0..2): a slot's map music is
// copied under this name so that the game plays it on that level. Empty when out of range.
QString LevelMusicName(int episode, int level);

// "E1L1.MAP" .. "E3L11.MAP": the name the game loads for level (0..10) of episode (0..2).
QString levelMapFileName(int episode, int level);

} // namespace launch
