/*
 * Starts the background music and reflects its state on the switches, the disc timer and the red
 * cross. startAtLoad opens the library and plays the song once. After that, the switches stop the
 * song, or load it anew and play it. A failed load beeps. If the start fails, the state stays
 * unavailable.
 */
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
    // Both switches stay hidden until a start succeeds.
    setState(MusicState::unavailable);
}

// The switch offered is the one that changes the state; the disc turns
// exactly while the music plays, and the cross is up whenever it does not.
void MusicSwitches::setState(MusicState state)
{
    state_ = state;
    const bool playing = state == MusicState::playing;
    controls_.sndOff.setVisible(playing);
    controls_.sndOn.setVisible(state == MusicState::stopped);
    controls_.animate.setEnabled(playing);
    controls_.cross1.setVisible(!playing);
    controls_.cross2.setVisible(!playing);
}

void MusicSwitches::startAtLoad()
{
    if (!sound_.FSOUND_Init(mixRate, softwareChannels, 0))
        return;
    songHandle_ = sound_.FMUSIC_LoadSong(songPath_);
    if (songHandle_ == 0)
        return;
    if (sound_.FMUSIC_PlaySong(songHandle_))
        setState(MusicState::playing);
}

void MusicSwitches::sndOff_Click()
{
    sound_.FMUSIC_StopSong(songHandle_);
    // Once the handle is cleared, sndOn_Click loads the song again instead of reusing this one.
    songHandle_ = 0;
    setState(MusicState::stopped);
}

void MusicSwitches::sndOn_Click()
{
    songHandle_ = sound_.FMUSIC_LoadSong(songPath_);
    if (songHandle_ == 0) {
        beeper_.beep();
        return;
    }
    if (sound_.FMUSIC_PlaySong(songHandle_))
        setState(MusicState::playing);
}
