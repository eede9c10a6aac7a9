// Background music in frmMain: the start at load and the two switches,
// with the disc animation and the red cross kept in step.

#include "mainwindow/frmmain.h"

#include "platform/hotspotlabel.h"
#include "platform/linecontrol.h"
#include "platform/timer.h"

namespace {
const char* const musicFileName = "k-moor.XM";
constexpr int mixRate = 44100;
constexpr int softwareChannels = 32;
} // namespace

void FrmMain::showMusicState(bool playing)
{
    // The timer follows the switch, and the cross is up exactly while the
    // timer is off.
    sndOff_->setVisible(playing);
    sndOn_->setVisible(!playing);
    animate_->setEnabled(!sndOff_->isHidden());
    line(11).setVisible(!animate_->isEnabled());
    line(12).setVisible(!animate_->isEnabled());
}

void FrmMain::startMusicAtLoad()
{
    // Any failure ends the start quietly: the switches stay hidden and the
    // cross stays up, so the music is unavailable for this run.
    try {
        if (!sound_.FSOUND_Init(mixRate, softwareChannels, 0))
            return;
        songHandle_ = sound_.FMUSIC_LoadSong(packPath(musicFileName));
        if (songHandle_ == 0)
            return;
        if (!sound_.FMUSIC_PlaySong(songHandle_))
            return;
        showMusicState(true);
    } catch (...) {
    }
}

void FrmMain::sndOff_Click()
{
    sound_.FMUSIC_StopSong(songHandle_);
    songHandle_ = 0;
    showMusicState(false);
}

void FrmMain::sndOn_Click()
{
    songHandle_ = sound_.FMUSIC_LoadSong(packPath(musicFileName));
    if (songHandle_ == 0) {
        platform_.beeper.beep();
        return;
    }
    if (sound_.FMUSIC_PlaySong(songHandle_))
        showMusicState(true);
}
