/*
 * Stores the nested text maps as counted, length-prefixed records, reads them back in the same
 * order, and splits text ids into their three levels. The reader and the writer must change
 * together, because the stream holds no tags or version to tell the fields apart.
 */
#include "core/text/text_table.h"

#include "core/files/stream_io.h"

void WriteTextTable(cStream& stream, const TextTable& table) {
    WriteUint32(stream, uint32_t(table.size()));
    for (const auto& [chapterName, chapter] : table) {
        WriteString(stream, chapterName);
        WriteUint32(stream, uint32_t(chapter.size()));
        for (const auto& [sectionName, section] : chapter) {
            WriteString(stream, sectionName);
            WriteStringWStringMap(stream, section);
        }
    }
}

bool ReadTextTable(cStream& stream, TextTable& table) {
    table.clear();
    uint32_t chapters = 0;
    if (!ReadUint32(stream, chapters)) return false;
    // Each count is only looped over, never allocated: a false count ends at the first short
    // read.
    for (uint32_t c = 0; c < chapters; ++c) {
        std::string chapterName;
        uint32_t sections = 0;
        if (!ReadString(stream, chapterName) || !ReadUint32(stream, sections)) return false;
        // Built aside and added only when complete: damage in the second chapter leaves the first
        // in the table and drops the sections already read from the second.
        TextChapter chapter;
        for (uint32_t s = 0; s < sections; ++s) {
            std::string sectionName;
            TextSection section;
            if (!ReadString(stream, sectionName) || !ReadStringWStringMap(stream, section)) {
                return false;
            }
            // emplace keeps what is there: a repeated section or chapter keeps its first form.
            chapter.emplace(sectionName, std::move(section));
        }
        table.emplace(chapterName, std::move(chapter));
    }
    return true;
}

TextId SplitTextId(const std::string& id) {
    // Covers an id without a backslash: "ok" is phrase "ok" in default, default.
    TextId parts{"default", "default", id};
    const size_t last = id.rfind('\\');
    if (last == std::string::npos) return parts;
    parts.phrase = id.substr(last + 1);
    // "a\b\c\d" gives phrase "d", section "c" and chapter "a\b". A level that is present but empty
    // stays empty: "\x" has section "", not "default".
    const std::string rest = id.substr(0, last);
    const size_t middle = rest.rfind('\\');
    if (middle == std::string::npos) {
        parts.section = rest;
    } else {
        parts.section = rest.substr(middle + 1);
        parts.chapter = rest.substr(0, middle);
    }
    return parts;
}
