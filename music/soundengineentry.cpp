// The sound engine plugin's one entry: a new libopenmpt/SDL2 engine.

#include "music/defaultsoundbackend.h"
#include "music/soundbackend.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT SoundBackend* orvelleCreateSoundEngine()
{
    return makeDefaultSoundBackend().release();
}
