#pragma once

// What screen readers find of the platform's windows and controls (see
// hotspotaccessible.h and windowaccessible.h). Installed once; the program
// installs it before its first window, since Qt keeps the description it
// made first of every object, and the controls make sure of it too.
void installAccessibility();
