#pragma once

// Screen readers find the art area as a named panel whose Press (or Show
// menu) action does what a click in it does: it opens the colour-scheme
// menu. Installed once; the program installs it before its first window,
// and the art area makes sure of it too.
void installArtViewAccessibility();
