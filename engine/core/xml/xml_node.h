// One element or attribute of an XML tree. Elements hold their text in `value`, their
// attributes (nodes whose `value` is the attribute's text) and their child elements, both in
// document order. Paths inside a tree use backslashes: "config\item".
// Names and values read from a file point into the text their cXmlDocument keeps, so they
// live as long as that document (see xml_string.h); assigning a name or value makes a copy,
// and so does anything that moves them to another node.
#pragma once

#include <string>

#include "core/xml/xml_node_pool.h"
#include "core/xml/xml_string.h"

class cXmlNode final {
public:
    explicit cXmlNode(std::string nodeName = "");
    // The same from a C string, built in place: loading makes one node per element and
    // attribute, and a temporary name string for each is a copy too many.
    explicit cXmlNode(const char* nodeName) : name(nodeName) {}
    explicit cXmlNode(cXmlString nodeName);
    // Destroys the children and attributes it owns.
    ~cXmlNode();
    cXmlNode(const cXmlNode&) = delete;
    cXmlNode& operator=(const cXmlNode&) = delete;

    // Nodes come from a pool of recycled blocks (see xml_node_pool.h).
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size);

    cXmlString name;
    cXmlString value;

    cXmlNode* GetParent() const { return m_parent; }
    cXmlNode* GetNext() const { return m_next; }
    cXmlNode* GetPrevious() const { return IsFirst() ? nullptr : m_previous; }
    cXmlNode* GetFirstChild() const { return m_firstChild; }
    cXmlNode* GetFirstAttribute() const { return m_firstAttribute; }

    // Takes a node without a parent as the last child.
    void AddChildNode(cXmlNode* node) {
        if (node && !node->m_parent) AppendChild(node);
    }
    // A new attribute with an empty value as the last one; the caller sets its value.
    cXmlNode* AddAttribute(std::string attributeName);
    cXmlNode* AddAttribute(const char* attributeName) {
        return AppendAttribute(new cXmlNode(attributeName));
    }
    cXmlNode* AddAttribute(cXmlString attributeName);
    // The first attribute of exactly that name, or null.
    cXmlNode* FindAttribute(const std::string& attributeName) const;
    // Follows the path through the first child of each name; an empty path gives the first
    // child of any name. Null when a component is missing.
    cXmlNode* FindChild(const std::string& path) const;
    // Reuses the first child of each name on the way and always creates the last component:
    // AddChild("config\item") three times gives one "config" with three "item" children.
    cXmlNode* AddChild(const std::string& path);
    // Destroys all children and all attributes.
    void DeleteChildren();
    // Exchanges names, values, children and attributes (each re-parented to its new owner).
    // Both nodes may belong to different documents, so both trees take their own copies of
    // the text they point at: neither outlives its old document's text.
    void Swap(cXmlNode& other);
    // Copies every name and value below and including this node that points into a
    // document's text.
    void MakeOwned();

private:
    bool IsFirst() const {
        return !m_parent || m_parent->m_firstChild == this || m_parent->m_firstAttribute == this;
    }
    // Inline, as loading appends every node.
    static void Append(cXmlNode*& first, cXmlNode* node) {
        node->m_next = nullptr;
        if (!first) {
            first = node;
        } else {
            cXmlNode* last = first->m_previous;
            last->m_next = node;
            node->m_previous = last;
        }
        first->m_previous = node;
    }
    void AppendChild(cXmlNode* node) {
        node->m_parent = this;
        Append(m_firstChild, node);
    }
    cXmlNode* AppendAttribute(cXmlNode* node) {
        node->m_parent = this;
        Append(m_firstAttribute, node);
        return node;
    }
    static void DeleteList(cXmlNode* first);

    cXmlNode* m_parent = nullptr;
    cXmlNode* m_next = nullptr;
    // The first node of a list keeps the list's last node here, so that building a large
    // document appends in constant time without a larger node.
    cXmlNode* m_previous = nullptr;
    cXmlNode* m_firstChild = nullptr;
    cXmlNode* m_firstAttribute = nullptr;
};

// Inline, as loading takes one per element and attribute and freeing gives each back. Under
// AddressSanitizer nodes come from the general heap, so that it sees every use of a freed node.
inline void* cXmlNode::operator new(size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    return ::operator new(size);
#else
    return size <= xml_node_pool::kMaxBlock ? xml_node_pool::Allocate(size) : ::operator new(size);
#endif
}

inline void cXmlNode::operator delete(void* block, size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ::operator delete(block);
#else
    if (size <= xml_node_pool::kMaxBlock) {
        xml_node_pool::Release(block);
    } else {
        ::operator delete(block);
    }
#endif
}

// The value of the attribute `attributeName`, else `defaultValue`.
std::string GetAttribute(const cXmlNode& element, const std::string& attributeName,
                         const std::string& defaultValue);
