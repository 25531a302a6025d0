/*
 * Builds, searches and frees the tree of elements and attributes. A node owns two sibling lists,
 * and deleting it deletes both, so the destructor and DeleteChildren call each other down the
 * tree. Path lookups peel off one name per level and recurse into the child found.
 */
#include "core/xml/xml_node.h"

#include <utility>

#include "core/xml/xml_node_pool.h"

namespace {

// Splits at the first backslash: the head, and in `rest` what follows it.
std::string SplitHead(const std::string& path, std::string& rest) {
    // "config\item\x" gives "config" and "item\x". A trailing backslash leaves `rest` empty, so
    // "config\" acts like "config".
    const size_t cut = path.find('\\');
    if (cut == std::string::npos) {
        rest.clear();
        return path;
    }
    rest = path.substr(cut + 1);
    return path.substr(0, cut);
}

cXmlNode* FindNamed(cXmlNode* first, const std::string& wanted) {
    for (cXmlNode* node = first; node; node = node->GetNext()) {
        if (node->name == wanted) return node;
    }
    return nullptr;
}

}  // namespace

// A large document is mostly nodes: a larger node shows in every load's time and memory.
static_assert(sizeof(void*) != 8 || sizeof(cXmlNode) == 64);

static_assert(alignof(cXmlNode) <= xml_node_pool::kAlignment);

cXmlNode::cXmlNode(std::string nodeName) : name(nodeName) {}

cXmlNode::cXmlNode(cXmlString nodeName) : name(std::move(nodeName)) {}

cXmlNode::~cXmlNode() {
    DeleteChildren();
}

void cXmlNode::DeleteList(cXmlNode* first) {
    while (first) {
        // The link is read before the delete frees the node. Siblings are walked in a loop, so the
        // recursion grows with the depth of the tree, not with the length of a list.
        cXmlNode* next = first->m_next;
        delete first;
        first = next;
    }
}

void cXmlNode::DeleteChildren() {
    if (!m_firstChild && !m_firstAttribute) return;
    // Deleting the lists opens nested batches in the nodes below; only the end of the outermost
    // one flushes the pending releases.
    const xml_node_pool::ReleaseBatch batch;
    // A loaded element's attributes lie right after it in memory and its children after
    // them: this order frees a document front to back.
    DeleteList(m_firstAttribute);
    DeleteList(m_firstChild);
    m_firstChild = nullptr;
    m_firstAttribute = nullptr;
}

cXmlNode* cXmlNode::AddAttribute(std::string attributeName) {
    return AppendAttribute(new cXmlNode(attributeName));
}

cXmlNode* cXmlNode::AddAttribute(cXmlString attributeName) {
    return AppendAttribute(new cXmlNode(std::move(attributeName)));
}

cXmlNode* cXmlNode::FindAttribute(const std::string& attributeName) const {
    return FindNamed(m_firstAttribute, attributeName);
}

cXmlNode* cXmlNode::FindChild(const std::string& path) const {
    if (path.empty()) return m_firstChild;
    std::string rest;
    // There is no backtracking: if the first "config" has no "item", a later "config" that has one
    // is not tried.
    cXmlNode* child = FindNamed(m_firstChild, SplitHead(path, rest));
    if (!child || rest.empty()) return child;
    return child->FindChild(rest);
}

cXmlNode* cXmlNode::AddChild(const std::string& path) {
    std::string rest;
    const std::string head = SplitHead(path, rest);
    cXmlNode* child = rest.empty() ? nullptr : FindNamed(m_firstChild, head);
    if (!child) {
        child = new cXmlNode(head);
        AppendChild(child);
    }
    return rest.empty() ? child : child->AddChild(rest);
}

void cXmlNode::MakeOwned() {
    name.MakeOwned();
    value.MakeOwned();
    for (cXmlNode* node = m_firstAttribute; node; node = node->m_next) node->MakeOwned();
    for (cXmlNode* node = m_firstChild; node; node = node->m_next) node->MakeOwned();
}

void cXmlNode::Swap(cXmlNode& other) {
    MakeOwned();
    other.MakeOwned();
    swap(name, other.name);
    swap(value, other.value);
    std::swap(m_firstChild, other.m_firstChild);
    std::swap(m_firstAttribute, other.m_firstAttribute);
    // GetPrevious recognises a first node through its parent's list heads. With the old parent
    // left in place, it would return the list's last node instead of null.
    for (cXmlNode* owner : {this, &other}) {
        for (cXmlNode* node = owner->m_firstChild; node; node = node->m_next)
            node->m_parent = owner;
        for (cXmlNode* node = owner->m_firstAttribute; node; node = node->m_next) {
            node->m_parent = owner;
        }
    }
}

std::string GetAttribute(const cXmlNode& element, const std::string& attributeName,
                         const std::string& defaultValue) {
    // An attribute that is present but empty gives an empty string, not the default.
    const cXmlNode* attribute = element.FindAttribute(attributeName);
    if (!attribute) return defaultValue;
    return attribute->value.str();
}
