/*
 * Builds, steps, walks and saves a tree of commands. LoadXml creates the children through the
 * factory; Step then calls Run, which goes down through the children whose "result" matches, and
 * yields the waiting command or the current root. The started mark tells a fresh start from a
 * resumed wait, and the visiting mark shows where a hint walk stands. Saving and loading state
 * visit parents before children in the same order, so the tree must be built from its XML before
 * its state is read back.
 */
#include "game/scenario/scenario_command.h"

#include <cstdint>

#include "core/files/stream.h"
#include "core/files/stream_io.h"
#include "core/log.h"
#include "core/xml/xml_node.h"
#include "game/scenario/command_factory.h"
#include "game/scenario/hint_record.h"
#include "game/scenario/scenario_host.h"

cScenarioCommand::cScenarioCommand(cScenarioHost& owner) : m_owner(owner) {}

cScenarioCommand::~cScenarioCommand() = default;

int cScenarioCommand::Run(cScenarioCommand*& last) {
    // A command that waited keeps its mark, so resuming it polls the status without calling Start
    // again.
    if (!m_started) Start();
    const int status = GetStatus();
    if (status == kWait) {
        m_started = true;
        last = this;
        return kWait;
    }
    // Cleared on every status but kWait, so the next visit from the root starts the command anew.
    m_started = false;
    if (status != kDone) return status;
    last = this;
    if (m_children.empty()) return kJump;
    // Stands when no child matches, and the caller then tries its next child. With the value
    // "true" and children marked "false" and "true", only the second runs; if it returns
    // kNotApplicable, so does this command.
    int result = kNotApplicable;
    for (const std::unique_ptr<cScenarioCommand>& child : m_children) {
        if (child->m_resultAttribute != m_resultValue) continue;
        OnChildTaken();
        result = child->Run(last);
        if (result == kWait || result == kJump) return result;
    }
    return result;
}

cScenarioCommand* cScenarioCommand::Step() {
    cScenarioCommand* last = nullptr;
    if (Run(last) == kWait) return last;
    // Asked for after Run, because a command such as cState may have switched the state meanwhile.
    return m_owner.GetCurrentStateRoot();
}

void cScenarioCommand::CollectHints(std::vector<HintRecord>& records, bool filtered) {
    m_visiting = true;
    for (const std::unique_ptr<cScenarioCommand>& child : m_children) {
        child->CollectHints(records, filtered);
    }
    // Cleared on the way out, so the mark covers only commands still being walked; this one can be
    // walked again by another route.
    m_visiting = false;
}

// The result is passed in because a hint walk does not call Start, so m_resultValue may be out of
// date.
void cScenarioCommand::CollectChildHints(std::vector<HintRecord>& records, bool filtered,
                                         const std::string& result) {
    m_visiting = true;
    for (const std::unique_ptr<cScenarioCommand>& child : m_children) {
        if (child->m_resultAttribute == result) child->CollectHints(records, filtered);
    }
    m_visiting = false;
}

void cScenarioCommand::ResetStarted() {
    m_started = false;
    // Goes into all children, whatever their "result", as the waiting command may lie on any
    // branch.
    for (const std::unique_ptr<cScenarioCommand>& child : m_children) child->ResetStarted();
}

void cScenarioCommand::DeleteChildren() {
    m_children.clear();
}

bool cScenarioCommand::LoadXml(const cXmlNode& element) {
    m_resultAttribute = GetAttribute(element, "result", "");
    const cCommandFactory& factory = *cCommandFactory::Instance();
    for (const cXmlNode* node = element.GetFirstChild(); node; node = node->GetNext()) {
        const std::string tag = node->name;
        if (tag == "item") {
            ParseItem(*node);
            continue;
        }
        // Owned from the moment it is created, so a child that fails to load is freed on return.
        std::unique_ptr<cScenarioCommand> child(factory.Create(tag, m_owner));
        if (!child) {
            const char* why = factory.IsKeyword(tag) ? "is not available" : "is unknown";
            LOG_ERROR("Location '%s' error. Command '%s' %s, skipped\n",
                      m_owner.GetLocationName().c_str(), tag.c_str(), why);
            // Skips the element with all that is nested in it; loading goes on and can still
            // succeed.
            continue;
        }
        // Children added before the failure stay in the tree.
        if (!child->LoadXml(*node)) return false;
        // Only logged: the child is kept, so saves and plain hint walks still reach it.
        if (!CanMatchResult(child->m_resultAttribute)) {
            LOG_ERROR("Location '%s' error. Command '%s' never runs: '%s' gives no result '%s'\n",
                      m_owner.GetLocationName().c_str(), tag.c_str(), GetKeyword(),
                      child->m_resultAttribute.c_str());
        }
        m_children.push_back(std::move(child));
    }
    return true;
}

void cScenarioCommand::SaveState(cStream& stream) const {
    WriteString(stream, GetKeyword());
    // Compared by address, so two commands with the same keyword are told apart.
    const uint8_t current = m_owner.GetCurrentCommand() == this ? 1 : 0;
    stream.Write(&current, 1);
    for (const std::unique_ptr<cScenarioCommand>& child : m_children) child->SaveState(stream);
}

bool cScenarioCommand::LoadState(cStream& stream) {
    std::string keyword;
    uint8_t current = 0;
    if (!ReadString(stream, keyword) || stream.Read(&current, 1) != 1) return false;
    // The stream holds no child count: the tree already built sets the shape, and each keyword
    // must match in turn.
    if (keyword != GetKeyword()) return false;
    for (const std::unique_ptr<cScenarioCommand>& child : m_children) {
        if (!child->LoadState(stream)) return false;
    }
    if (current) m_owner.SetCurrentCommand(this);
    return true;
}

void cScenarioCommand::ReportScriptError(const char* file, int line,
                                         const std::string& what) const {
    // Passes on the caller's file and line, so the log entry points to the command that found the
    // fault.
    cLog::Instance()->Printf(kLogError, file, line, "Location '%s' error. Command '%s' %s\n",
                             m_owner.GetLocationName().c_str(), GetKeyword(), what.c_str());
}
