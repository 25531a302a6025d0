/*
 * Next cuts the text into tokens, and loops rather than recursion build the tree from them: Read
 * looks for a '<', ReadAfterOpen finishes a comment, declaration or closing tag itself or opens an
 * element, and ReadInsideTag then takes that element's attributes and text. They share a cursor,
 * one pending byte that comes before it, and the innermost open element, whose parent links stand
 * in for a stack. The Read methods return false only after Fail; running out of text counts as
 * success.
 */
#include "core/xml/xml_reader.h"

#include <array>
#include <cstring>
#include <string_view>

#include "core/xml/xml_entities.h"
#include "core/xml/xml_scan.h"

namespace {

// Bits, since tab and space are both: they are skipped before a token and also end a name. Zero,
// line feed and carriage return are blank only, so they do not end one.
enum : unsigned char { kBlank = 1, kDelimiter = 2 };

constexpr std::array<unsigned char, 256> MakeClasses() {
    std::array<unsigned char, 256> classes{};
    for (char c : {'\0', '\t', '\n', '\r', ' '}) classes[static_cast<unsigned char>(c)] |= kBlank;
    for (char c : {'\t', ' ', '"', '/', '<', '=', '>'})
        classes[static_cast<unsigned char>(c)] |= kDelimiter;
    return classes;
}

constexpr std::array<unsigned char, 256> kClasses = MakeClasses();

bool Is(char c, unsigned char what) {
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
    return kClasses[static_cast<unsigned char>(c)] & what;
}

// Trimming takes every byte up to 32, not only the blanks between tokens.
bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// The first delimiter from `at` on, else `end`: where a run of name bytes ends. Four bytes a
// round, as names are a good part of a document's bytes.
char* NameEnd(char* at, char* end) {
    while (end - at >= 4) {
        if (Is(at[0], kDelimiter)) return at;
        if (Is(at[1], kDelimiter)) return at + 1;
        if (Is(at[2], kDelimiter)) return at + 2;
        if (Is(at[3], kDelimiter)) return at + 3;
        at += 4;
    }
    while (at < end && !Is(*at, kDelimiter)) ++at;
    return at;
}

bool StartsWith(const char* begin, size_t size, std::string_view start) {
    return size >= start.size() && std::memcmp(begin, start.data(), start.size()) == 0;
}

}  // namespace

cXmlReader::cXmlReader(char* text, size_t size) : m_text(text), m_at(text), m_end(text + size) {}

inline bool cXmlReader::Next(Token& token) {
    // The pending byte was overwritten in the text, so its token points at a member of the reader
    // instead. That is why code holding a token must not assume that the bytes around it are text.
    if (m_pending) {
        m_pendingToken = m_pending;
        m_pending = 0;
        token = {&m_pendingToken, 1};
        return true;
    }
    char* at = m_at;
    char* const end = m_end;
    while (at < end && Is(*at, kBlank)) ++at;
    m_at = at;
    if (at == end) return false;
    token.begin = at;
    at = Is(*at, kDelimiter) ? at + 1 : NameEnd(at + 1, end);
    token.size = size_t(at - token.begin);
    m_at = at;
    return true;
}

// The token just read, as a name. A run of bytes is ended in place by a zero byte over the
// delimiter after it, which then comes back as the next token. A delimiter standing as a
// name ("<>" names an element ">") is copied, as the byte after it is not ours to overwrite.
void cXmlReader::Keep(const Token& token, cXmlString& target) {
    if (token.size == 1 && Is(*token.begin, kDelimiter)) {
        target = std::string_view(token.begin, 1);
        return;
    }
    // Next left m_at at `end`, so both move past the delimiter together. In "<a>" the zero byte
    // replaces '>', which becomes pending; in "<a b" it replaces the space, which is simply
    // dropped. A name that reaches m_end already has the text's own zero byte after it.
    char* end = token.begin + token.size;
    if (end < m_end) {
        if (!Is(*end, kBlank)) m_pending = *end;
        *end = '\0';
        ++m_at;
    }
    target.Borrow(token.begin, token.size);
}

bool cXmlReader::Fail(const Token& token, const char* error) {
    m_error = error;
    // A pending token has no address in the text; its byte stood just before m_at.
    const char* at = token.begin == &m_pendingToken ? m_at - 1 : token.begin;
    m_errorOffset = size_t(at - m_text);
    return false;
}

bool cXmlReader::End() {
    // The loops of Read and ReadInsideTag stop on this flag, so callers can return End() as a
    // plain success.
    m_done = true;
    return true;
}

// Whatever stands before the '>' is dropped, so a closing tag may carry further tokens after its
// name.
bool cXmlReader::SkipTokensThroughClose() {
    Token token;
    while (Next(token)) {
        if (token.Is('>')) return true;
    }
    return End();
}

void cXmlReader::SkipComment(const Token& token) {
    // The search starts inside the token, not at m_at, because the token may already hold the
    // closing dashes: for "!--a-->" it is "!--a--". There `close` is 1, and m_at lands 7 bytes
    // after the token's start, just past the '>'.
    const char* body = token.begin + 3;
    const std::string_view rest(body, size_t(m_end - body));
    const size_t close = rest.find("-->");
    if (close == std::string_view::npos) {
        End();
        m_at = m_end;
    } else {
        m_at = token.begin + 3 + close + 3;
    }
}

bool cXmlReader::Read(cXmlNode& top) {
    while (!m_done) {
        Token token;
        // Ending between tags leaves m_done unset; whether the document was cut short then depends
        // on m_current alone.
        if (!Next(token)) return true;
        if (token.Is('<')) {
            bool insideTag = false;
            if (!ReadAfterOpen(top, insideTag)) return false;
            if (insideTag && !ReadInsideTag()) return false;
        } else if (!StartsWith(token.begin, token.size, "\xEF\xBB\xBF")) {
            return Fail(token, "text outside an element's start");
        }
    }
    return true;
}

bool cXmlReader::ReadAfterOpen(cXmlNode& top, bool& insideTag) {
    Token token;
    if (!Next(token)) return End();
    if (StartsWith(token.begin, token.size, "!--")) {
        SkipComment(token);
        return true;
    }
    if (token.Is('/')) return ReadClosingTag();
    if (token.size == 4 && StartsWith(token.begin, token.size, "?xml")) {
        return SkipTokensThroughClose();
    }
    // No element is open before the top one and again after it has closed, so both cases fill
    // `top`.
    if (!m_current) {
        Keep(token, top.name);
        m_current = &top;
        m_depth = 1;
    } else {
        // The top element counts as 1, so 1000 elements may be open at once and the 1001st is
        // refused.
        if (m_depth >= kMaxDepth) return Fail(token, "elements nested too deeply");
        cXmlNode* child = new cXmlNode("");
        Keep(token, child->name);
        m_current->AddChildNode(child);
        m_current = child;
        ++m_depth;
    }
    insideTag = true;
    return true;
}

bool cXmlReader::ReadClosingTag() {
    Token token;
    if (!Next(token)) return End();
    if (!m_current) return Fail(token, "closing tag without an open element");
    const std::string_view name(token.begin, token.size);
    // A file cut inside the closing tag's name still ends where it was cut.
    if (token.begin + token.size == m_end && m_current->name.starts_with(name)) return End();
    if (m_current->name != name) {
        return Fail(token, "closing tag does not match the open element");
    }
    // The top node has no parent, so closing it makes m_current null and m_depth 0.
    m_current = m_current->GetParent();
    --m_depth;
    return SkipTokensThroughClose();
}

bool cXmlReader::ReadInsideTag() {
    // A start tag's attributes come one after another here, not through the loop of Read.
    while (!m_done) {
        Token token;
        if (!Next(token)) return End();
        // An element closed this way never reaches ReadText, so its value is not set here.
        if (token.Is('/')) {
            Token close;
            if (!Next(close)) return End();
            if (!close.Is('>')) return Fail(close, "'/' not followed by '>'");
            m_current = m_current->GetParent();
            --m_depth;
            return true;
        }
        if (token.Is('>')) {
            ReadText();
            return true;
        }
        if (!ReadAttribute(token)) return false;
    }
    return true;
}

bool cXmlReader::ReadAttribute(Token& token) {
    // The delimiter test has to come first: such a token may be the pending one, and the byte
    // after that is not part of the text.
    if (!Is(*token.begin, kDelimiter) && token.begin + token.size < m_end &&
        token.begin[token.size] == '=') {
        // The common name="value": the '=' needs no trip through the pending token.
        token.begin[token.size] = '\0';
        ++m_at;
        cXmlNode* attribute = m_current->AddAttribute("");
        attribute->name.Borrow(token.begin, token.size);
        ReadValue(*attribute);
        return true;
    }
    cXmlNode* attribute = m_current->AddAttribute("");
    // Here the name is followed by something other than '=', such as a space. If that is '/' or
    // '>', Keep makes it pending and the check below fails at its place in the text.
    Keep(token, attribute->name);
    Token equals;
    if (!Next(equals)) return End();
    if (!equals.Is('=')) return Fail(equals, "attribute without '='");
    ReadValue(*attribute);
    return true;
}

void cXmlReader::ReadValue(cXmlNode& attribute) {
    // Passing the same byte twice makes Find look for that byte alone.
    char* open = m_at < m_end && *m_at == '"' ? m_at : xml_scan::Find(m_at, m_end, '"', '"');
    if (open == m_end) {
        // Without an opening quote the attribute keeps its empty value, and the next call of Next
        // finds the end of the text.
        m_at = m_end;
        return;
    }
    char* const begin = open + 1;
    // One search finds the closing quote and tells whether there is anything to decode: stopping
    // at '&' first means there is, and the quote is then sought from that point on.
    char* close = xml_scan::Find(begin, m_end, '"', '&');
    const bool entities = close < m_end && *close == '&';
    if (entities) close = xml_scan::Find(close, m_end, '"', '"');
    m_at = close < m_end ? close + 1 : m_end;
    size_t size = size_t(close - begin);
    if (entities) size = xml_entities::DecodeAttribute(begin, size);
    // The zero byte goes over the closing quote, or earlier if decoding shortened the value;
    // without a closing quote it falls within the text or on its final zero byte.
    begin[size] = '\0';
    attribute.value.Borrow(begin, size);
}

void cXmlReader::ReadText() {
    while (m_at < m_end && Is(*m_at, kBlank)) ++m_at;
    char* less =
        m_at < m_end ? static_cast<char*>(std::memchr(m_at, '<', size_t(m_end - m_at))) : nullptr;
    char* stop = less ? less : m_end;
    char* begin = m_at;
    char* end = stop;
    while (end > begin && IsTrimmed(end[-1])) --end;
    while (begin < end && IsTrimmed(*begin)) ++begin;
    m_at = stop;
    if (begin == end) {
        // Assigned rather than left alone, as a second top element reuses a node that may already
        // have text.
        m_current->value = cXmlString();
        return;
    }
    const size_t size = xml_entities::DecodeText(begin, size_t(end - begin));
    // Text that reaches right up to the '<' needs its zero byte there, so the '<' becomes pending:
    // in "ab<" it is replaced and m_at moves to 3. In "ab <" the zero byte takes the space, and
    // the '<' is read from the text as usual.
    if (begin + size == less) {
        m_pending = '<';
        ++m_at;
    }
    begin[size] = '\0';
    m_current->value.Borrow(begin, size);
}
