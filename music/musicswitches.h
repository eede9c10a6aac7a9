#pragma once

#include <string>

#include "music/soundlibrary.h"

class Beeper;
class HotspotLabel;
class LineControl;
class Timer;

// The controls that show whether the music plays: the two switches, the
// disc animation's timer and the red cross over the disc.
struct MusicControls {
    HotspotLabel& sndOn;
    HotspotLabel& sndOff;
    Timer& animate;
    LineControl& cross1;
    LineControl& cross2;
};

// Background music: the start at load and the two switches, with the disc
// animation and the red cross kept in step.
class MusicSwitches {
public:
    MusicSwitches(SoundLibrary& sound, Beeper& beeper, MusicControls controls, std::string songPath);

    // Any failure ends the start quietly: the switches stay hidden and the
    // cross stays up, so the music is unavailable for this run.
    void startAtLoad();
    void sndOn_Click();
    void sndOff_Click();
    // Closes the sound library when the window unloads.
    void closeSound() { sound_.FSOUND_Close(); }

    SongHandle songHandle() const { return songHandle_; }

private:
    void showMusicState(bool playing);

    SoundLibrary& sound_;
    Beeper& beeper_;
    MusicControls controls_;
    std::string songPath_;
    SongHandle songHandle_ = 0;
};
