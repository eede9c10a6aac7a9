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

// Whether the background music plays. Unavailable: the start at load failed,
// and no switch is offered for the rest of the run.
enum class MusicState { unavailable, stopped, playing };

// Background music: the start at load and the two switches. The state is a
// value kept here; the switches, the disc animation's timer and the red cross
// show it.
class MusicSwitches {
public:
    MusicSwitches(SoundLibrary& sound, Beeper& beeper, MusicControls controls, std::string songPath);

    // Any failure ends the start quietly: the music stays unavailable.
    void startAtLoad();
    void sndOn_Click();
    void sndOff_Click();
    // Closes the sound library when the window unloads.
    void closeSound() { sound_.FSOUND_Close(); }

    MusicState state() const { return state_; }
    SongHandle songHandle() const { return songHandle_; }

private:
    void setState(MusicState state);

    SoundLibrary& sound_;
    Beeper& beeper_;
    MusicControls controls_;
    std::string songPath_;
    MusicState state_ = MusicState::unavailable;
    SongHandle songHandle_ = 0;
};
