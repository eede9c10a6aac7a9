#pragma once

#include <stdexcept>

#include "music/soundengine.h"
#include "music/soundlibrary.h"

#include <string>

// A sound engine with no sound: tests choose what each call answers and
// read back what was asked of it. A test keeps a plain pointer to it after
// handing it to SoundLibrary, which owns it.
class FakeSoundEngine : public SoundEngine {
public:
    // What the next calls answer.
    bool openSucceeds = true;
    bool loadSucceeds = true;
    bool playSucceeds = true;
    // Models a machine where the sound library cannot be used at all.
    bool engineFails = false;

    // What was asked.
    int openCalls = 0;
    int loadCalls = 0;
    int playCalls = 0;
    int stopCalls = 0;
    int closeCalls = 0;
    int lastMixRate = 0;
    std::string lastLoadedPath;

    bool openDevice(int mixRate) override
    {
        ++openCalls;
        lastMixRate = mixRate;
        if (engineFails)
            throw std::runtime_error("the sound engine failed");
        deviceOpen_ = deviceOpen_ || openSucceeds;
        return deviceOpen_;
    }

    bool load(const std::string& path) override
    {
        ++loadCalls;
        lastLoadedPath = path;
        playing_ = false;
        songLoaded_ = loadSucceeds;
        return songLoaded_;
    }

    bool play() override
    {
        ++playCalls;
        playing_ = deviceOpen_ && songLoaded_ && playSucceeds;
        return playing_;
    }

    void stop() override
    {
        ++stopCalls;
        playing_ = false;
    }

    void close() override
    {
        ++closeCalls;
        playing_ = false;
        songLoaded_ = false;
        deviceOpen_ = false;
    }

    bool isPlaying() const override { return playing_; }
    int loadedSongCount() const override { return songLoaded_ ? 1 : 0; }
    bool isDeviceOpen() const { return deviceOpen_; }

private:
    bool deviceOpen_ = false;
    bool songLoaded_ = false;
    bool playing_ = false;
};
