#include "music/musicswitches.h"

#include "platform/beeper.h"
#include "platform/hotspotlabel.h"
#include "platform/linecontrol.h"
#include "platform/timer.h"

namespace {
constexpr int mixRate = 44100;
constexpr int softwareChannels = 32;
} // namespace

MusicSwitches::MusicSwitches(SoundLibrary& sound, Beeper& beeper, MusicControls controls, std::string songPath)
    : sound_(sound), beeper_(beeper), controls_(controls), songPath_(std::move(songPath))
{
}

void MusicSwitches::showMusicState(bool playing)
{
    // The timer follows the switch, and the cross is up exactly while the
    // timer is off.
    controls_.sndOff.setVisible(playing);
    controls_.sndOn.setVisible(!playing);
    controls_.animate.setEnabled(!controls_.sndOff.isHidden());
    controls_.cross1.setVisible(!controls_.animate.isEnabled());
    controls_.cross2.setVisible(!controls_.animate.isEnabled());
}

void MusicSwitches::startAtLoad()
{
    try {
        if (!sound_.FSOUND_Init(mixRate, softwareChannels, 0))
            return;
        songHandle_ = sound_.FMUSIC_LoadSong(songPath_);
        if (songHandle_ == 0)
            return;
        if (!sound_.FMUSIC_PlaySong(songHandle_))
            return;
        showMusicState(true);
    } catch (...) {
    }
}

void MusicSwitches::sndOff_Click()
{
    sound_.FMUSIC_StopSong(songHandle_);
    songHandle_ = 0;
    showMusicState(false);
}

void MusicSwitches::sndOn_Click()
{
    songHandle_ = sound_.FMUSIC_LoadSong(songPath_);
    if (songHandle_ == 0) {
        beeper_.beep();
        return;
    }
    if (sound_.FMUSIC_PlaySong(songHandle_))
        showMusicState(true);
}
