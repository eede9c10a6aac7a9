/*
 * Each tick raises the current disc frame and then both cross lines, so the cross stays on top,
 * and flips cdFrame_ between 1 and 2.
 */
#include "look/discanimation.h"

#include "platform/linecontrol.h"
#include "platform/picture.h"

DiscAnimation::DiscAnimation(Picture& cd1, Picture& cd2, LineControl& cross1, LineControl& cross2)
    : cd1_(cd1), cd2_(cd2), cross1_(cross1), cross2_(cross2)
{
}

void DiscAnimation::animate_Timer()
{
    (cdFrame_ == 1 ? cd1_ : cd2_).raise();
    cross1_.raise();
    cross2_.raise();
    cdFrame_ = cdFrame_ == 1 ? 2 : 1;
}
