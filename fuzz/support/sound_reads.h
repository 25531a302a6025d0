// Plays a decoder's whole sound into a scratch buffer the way a channel does: a cursor read in
// chunks until the end, then once more looping across the end.
#pragma once


class cSoundDecoder;

namespace fuzz {

void ReadWholeSound(cSoundDecoder& decoder);

}  // namespace fuzz
