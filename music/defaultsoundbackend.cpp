/*
 * The caller owns the engine it gets, an OpenMptSdlBackend.
 */
#include "music/defaultsoundbackend.h"

#include "music/openmptsdlbackend.h"

std::unique_ptr<SoundBackend> makeDefaultSoundBackend()
{
    return std::make_unique<OpenMptSdlBackend>();
}
