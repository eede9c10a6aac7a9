#pragma once

#include <string>

class ArtArea;
class Shell;

// The pack's information and contact hotspots.
class PackInfo {
public:
    PackInfo(ArtArea& artArea, Shell& shell, std::string infoFile);

    void Label5_Click();
    void Label9_Click();

private:
    ArtArea& artArea_;
    Shell& shell_;
    std::string infoFile_;
};
