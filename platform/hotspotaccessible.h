#pragma once

// Screen readers see each hotspot as a button under its accessible name, and
// can press it. Installed once, before the first hotspot is made.
void installHotspotAccessibility();
