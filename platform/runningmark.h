#pragma once

#include <memory>

// A mark that the viewer is running, held while this lives, by which its
// Windows installer and uninstaller find a running viewer before they
// change its files: a named mutex in the session's namespace, named
// `runningMarkName` ("orvelle/product.h"). Elsewhere packages are managed by the system and
// there is no mark.
class RunningMark {
public:
    RunningMark();
    ~RunningMark();
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    void* handle_ = nullptr;
};
