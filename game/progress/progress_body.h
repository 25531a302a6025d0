// The body of a player's .profile file: the game progress field by field, little-endian, with
// no header. The field order is fixed by the files players already have. The dialogue
// redirects come after the last of those fields, and only when there are any: a body without
// them is the same as before, and a reader of the older body stops before them.
#pragma once

class cStream;
struct GameProgressData;

void WriteProgressBody(cStream& stream, const GameProgressData& data);
// Reads a whole body into `data`, which must start at the defaults. False on any count or
// length beyond the end, with `data` unspecified; the caller keeps its own copy. Damaged
// redirects after the fields are left out with a log line, and the rest is kept.
bool ReadProgressBody(cStream& stream, GameProgressData& data);
