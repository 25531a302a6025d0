// Reads the XML of our files into a cXmlNode tree, in place: names and values stay in the
// text (each gets a zero byte after it; values with entities are decoded where they stand),
// and the nodes point at them, so the text must live as long as the tree.
//
// The grammar is our own, a small one over tokens. Blanks (bytes 0, tab, line feed, carriage
// return, space) come before tokens; each of tab, space, '"', '/', '<', '=' and '>' is a token
// of one byte, and any other run of bytes up to the next of them is one token, so a line feed
// or a carriage return stays inside a name. After "<" come a comment ("<!--" up to its own
// "-->"), a closing tag ("</" name, up to ">"), the declaration ("<?xml" up to ">") or an
// element name. Inside a start tag come attributes (name, "=", then the bytes between the
// next two double quotes, whatever lies before the first), "/" ">" or ">" followed by the
// element's text: every byte up to the next "<", trimmed. Text after a child element, or
// anywhere outside a start tag, fails, and so do a closing tag that names another element
// and one with no open element. An element after the top element has closed renames the top
// node and adds to it. A byte-order mark is skipped where a "<" may stand. The end of the
// text ends the document wherever it comes, so a cut file reads as far as it goes.
#pragma once

#include <cstddef>
#include <string>

#include "core/xml/xml_node.h"

class cXmlReader {
public:
    // Elements nested deeper are refused: destroying and writing a tree recurses per level.
    static constexpr int kMaxDepth = 1000;

    // `text` holds `size` bytes followed by a zero byte; reading changes it.
    cXmlReader(char* text, size_t size);

    // Fills `top` (which has no parent) with the top element: its name, attributes, text and
    // children. On failure `top` holds part of the document; Error and ErrorOffset tell why
    // and where.
    bool Read(cXmlNode& top);

    // After a successful Read: the text ended inside a tag, a declaration or a comment, or
    // while an element was still open (a file cut short reads as far as it goes).
    bool EndedCutShort() const { return m_done || m_current != nullptr; }
    // The innermost element still open where the text ended (its start tag may be cut off
    // inside), or null.
    const cXmlNode* OpenElement() const { return m_current; }
    const std::string& Error() const { return m_error; }
    size_t ErrorOffset() const { return m_errorOffset; }

private:
    struct Token {
        char* begin = nullptr;
        size_t size = 0;
        bool Is(char c) const { return size == 1 && *begin == c; }
    };

    bool Next(Token& token);
    void Keep(const Token& token, cXmlString& target);
    bool Fail(const Token& token, const char* error);
    // The text has ended: the document stands as read so far.
    bool End();
    bool SkipTokensThroughClose();
    void SkipComment(const Token& token);

    bool ReadAfterOpen(cXmlNode& top, bool& insideTag);
    bool ReadClosingTag();
    bool ReadInsideTag();
    bool ReadAttribute(Token& token);
    void ReadValue(cXmlNode& attribute);
    void ReadText();

    char* const m_text;
    char* m_at;
    char* const m_end;
    // A delimiter byte that a name's zero byte replaced; it is the next token.
    char m_pending = 0;
    char m_pendingToken = 0;
    cXmlNode* m_current = nullptr;
    int m_depth = 0;
    bool m_done = false;
    std::string m_error;
    size_t m_errorOffset = 0;
};
