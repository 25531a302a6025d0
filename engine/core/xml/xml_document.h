// An XML file read into a cXmlNode tree, and the writer of such a tree. After a load the root
// is the file's top element, so paths start below it. A file that does not parse gives an
// empty root and one warning in the log naming the file and the place; callers go on.
// The document keeps the text it read: the names and values of its nodes point into it.
#pragma once

#include <memory>
#include <string>

#include "core/files/stream.h"
#include "core/xml/xml_node.h"

class cXmlDocument {
public:
    explicit cXmlDocument(const std::string& rootName = "default");
    // An unnamed root, then LoadFile.
    explicit cXmlDocument(cStream& input);
    virtual ~cXmlDocument() = default;
    cXmlDocument(const cXmlDocument&) = delete;
    cXmlDocument& operator=(const cXmlDocument&) = delete;

    cXmlNode& GetRoot() { return m_root; }
    const cXmlNode& GetRoot() const { return m_root; }

    // Parses from the stream's position to its end. On failure returns false and leaves the
    // root without children and attributes (its name kept). Text without any element loads
    // as such an empty root too, its name kept, so that saving it writes what loads again.
    bool Load(cStream& input);
    // The whole stream, from its start.
    bool LoadFile(cStream& input);
    // Empties the output and writes the declaration and the tree; no line feed at the end.
    bool Save(cStream& output) const;

    // The bytes Save writes.
    std::string ToText() const;

    // The last Load succeeded on a text that ended inside a tag or a comment, or while an
    // element was still open: the document holds what came before the cut, and a reader that needs the whole file can
    // say so.
    bool IsCutShort() const { return m_cutShort; }
    // After a cut: the innermost element the text left open, whose attributes may stop short
    // of what the file had (a value cut in the middle); null otherwise.
    const cXmlNode* GetOpenAtCut() const { return m_openAtCut; }

private:
    // Declared first, so the nodes pointing into it go before it.
    std::unique_ptr<char[]> m_text;
    cXmlNode m_root;
    bool m_cutShort = false;
    const cXmlNode* m_openAtCut = nullptr;
};
