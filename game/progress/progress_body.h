// The body of a player's .profile file: the game progress field by field, little-endian, with
// no header. The field order is fixed by the files players already have.
#pragma once

class cStream;
struct GameProgressData;

void WriteProgressBody(cStream& stream, const GameProgressData& data);
// Reads a whole body into `data`, which must start at the defaults. False on any count or
// length beyond the end, with `data` unspecified; the caller keeps its own copy.
bool ReadProgressBody(cStream& stream, GameProgressData& data);
