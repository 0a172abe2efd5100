// The frame of the client-server channels over byte streams: a 16-byte
// header (the byte 0xA0, the seven characters "Brenvax", then the payload
// length times a fixed check multiplier as a little-endian signed 64-bit
// integer) followed by the payload. The multiplier makes a length written by
// anything else fail the reader's exact-divisibility test.
#pragma once

#include "foundation/base/Types.h"

namespace cy {

inline constexpr std::size_t CTailleEnteteTrameCanal = 16;
inline constexpr std::size_t CTailleLectureCanal = 16384;
// The check multiplier, the same in every program that speaks these channels.
inline constexpr Int64 CMultiplicateurTrameCanal = 0x2F6B1D3;

// Puts the header in front of the message, in the message's own array.
void EncapsulerMessage(TBytes& AMessage);

// Takes the first whole message out of the bytes received and not yet taken.
// True with the message when one is whole (the buffer keeps the bytes after
// it; the next read size is 16384). False otherwise: with AMauvaisEntete when
// the marker or the length is wrong (the channel must be closed), else
// ATailleLecture is set to what is missing rounded up to 16384 when the
// header is there, left as it was when fewer than 17 bytes are.
bool ExtraireMessage(TBytes& ATampon, std::size_t& ATailleLecture, TBytes& AMessage, bool& AMauvaisEntete);

}  // namespace cy
