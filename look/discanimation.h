#pragma once

class LineControl;
class Picture;

// The disc beside the close button turns while the music plays: its two
// frames take turns on top, and the red cross stays above both.
class DiscAnimation {
public:
    DiscAnimation(Picture& cd1, Picture& cd2, LineControl& cross1, LineControl& cross2);

    void animate_Timer();
    // The frame that the next tick brings to the top: 1 or 2.
    int cdFrame() const { return cdFrame_; }
    void restart() { cdFrame_ = 1; }

private:
    Picture& cd1_;
    Picture& cd2_;
    LineControl& cross1_;
    LineControl& cross2_;
    int cdFrame_ = 1;
};
