// The list of decoder factories a sound's data is offered to, in registration order.
#pragma once

#include <memory>

#include "core/files/stream.h"
#include "sound/sound_decoder.h"

// Takes the stream and returns a decoder when it accepts the data; otherwise leaves the
// stream alone and returns null.
using SoundDecoderFactory = std::unique_ptr<cSoundDecoder> (*)(std::unique_ptr<cStream>& stream);

// Appends the factory unless it is listed already.
void AddSoundDecoderFactory(SoundDecoderFactory factory);
// Offers the stream to every factory in order, each from the stream's position at the call;
// the first decoder wins. Null (the stream deleted) when every factory refuses.
std::unique_ptr<cSoundDecoder> CreateSoundDecoder(std::unique_ptr<cStream> stream);
