/*
 * Scripts the answers of a test command and logs its starts, polls and taken children in one
 * shared trace; LoadXml has to run first, because GetStatus indexes the list it fills.
 */
#include "probe_command.h"

#include <sstream>

#include "core/xml/xml_node.h"
#include "game/scenario/command_factory.h"

namespace {

void Append(const std::string& event) {
    std::string& trace = cProbe::Trace();
    // A trace that already ends in a space gets no second one.
    if (!trace.empty() && trace.back() != ' ') trace += ' ';
    trace += event;
}

}  // namespace

bool cProbe::LoadXml(const cXmlNode& element) {
    m_id = GetAttribute(element, "id", "?");
    m_value = GetAttribute(element, "value", "");
    std::istringstream statuses(GetAttribute(element, "status", "1"));
    for (int status = 0; statuses >> status;) m_statuses.push_back(status);
    // Keeps index 0 valid for the first poll.
    if (m_statuses.empty()) m_statuses.push_back(kDone);
    return cScenarioCommand::LoadXml(element);
}

void cProbe::Start() {
    Append("+" + m_id);
    SetResultValue(m_value);
}

int cProbe::GetStatus() {
    Append(m_id);
    const int status = m_statuses[m_next];
    if (m_next + 1 < m_statuses.size()) ++m_next;
    return status;
}

void cProbe::OnChildTaken() {
    Append(m_id + ">");
}

void cProbe::Register() {
    cCommandFactory::Instance()->Register("probe", &CreateCommand<cProbe>);
}

std::string& cProbe::Trace() {
    static std::string trace;
    return trace;
}
