// The table of display texts: chapter -> section -> phrase name -> wide text, every level in
// ascending byte order. Also its compiled form (u32 counts, strings as u32 length and bytes,
// texts as u32 unit count and two bytes per unit) and the text id form "chapter\section\phrase".
#pragma once

#include <map>
#include <string>

#include "core/types.h"

class cStream;

using TextSection = std::map<std::string, WString>;
using TextChapter = std::map<std::string, TextSection>;
using TextTable = std::map<std::string, TextChapter>;

void WriteTextTable(cStream& stream, const TextTable& table);
// Clears the table first; a chapter or section that occurs twice keeps the first one. False,
// with the table left as far as it was read, when the stream is cut short or a count exceeds
// what is left.
bool ReadTextTable(cStream& stream, TextTable& table);

struct TextId {
    std::string chapter;
    std::string section;
    std::string phrase;
};

// The phrase is after the last backslash, the section between the last two, the chapter all
// before (backslashes included); missing levels are "default".
TextId SplitTextId(const std::string& id);
