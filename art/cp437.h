#pragma once

// Code page 437 as the art area shows it: 0x01..0x1F and 0x7F are picture
// symbols, not control codes; 0x00 and 0x20 are spaces, 0xFF a no-break space.
char16_t cp437ToUnicode(unsigned char byte);
