// One command of a location script: an element of the script's tree, with the commands nested
// in it as its children. A state is such a tree; the location steps it once per frame. A step
// evaluates the state from its root, or resumes the command that waits: a command that is done
// runs those of its children whose "result" equals its own result value, in order, and a leaf
// that is done ends the step, so the next step starts again from the root.
#pragma once

#include <memory>
#include <string>
#include <vector>

class cScenarioHost;
class cStream;
class cXmlNode;
struct HintRecord;

class cScenarioCommand {
public:
    enum Status {
        // Not finished: it becomes the location's current command and is polled again.
        kWait = 0,
        // Finished: its matching children run next.
        kDone = 1,
        // Does nothing now: evaluation goes on with the next sibling.
        kNotApplicable = 2,
        // Ends the step: the next one starts from the current state's root.
        kJump = 3,
    };

    explicit cScenarioCommand(cScenarioHost& owner);
    virtual ~cScenarioCommand();
    cScenarioCommand(const cScenarioCommand&) = delete;
    cScenarioCommand& operator=(const cScenarioCommand&) = delete;

    // Called when the command becomes active.
    virtual void Start() {}
    // Polled after Start and on every step while the command waits.
    virtual int GetStatus() { return kDone; }
    // Reads one "item" element of the command's element.
    virtual void ParseItem(const cXmlNode& /*item*/) {}
    // Called just before a matching child runs.
    virtual void OnChildTaken() {}
    virtual const char* GetKeyword() const = 0;
    // Writes the command and its subtree to the command-state stream.
    virtual void SaveState(cStream& stream) const;
    // Reads the element: its "result", its items and its nested commands. False when a nested
    // command could not be read; then nothing after it is read.
    virtual bool LoadXml(const cXmlNode& element);
    // Reads the subtree back from a command-state stream; false as soon as the stream's tree
    // and this one differ. A command stored as current becomes the owner's current command once
    // its subtree has been read.
    virtual bool LoadState(cStream& stream);
    // Whether a child with this "result" can ever run below this command; children that cannot
    // are reported while the script is read.
    virtual bool CanMatchResult(const std::string& result) const { return result.empty(); }

    // The hint search: adds what this command would let the player do next, then walks the
    // subtree. The plain walk takes every child, whatever its "result". A filtered walk only
    // looks at the click branches of the context's filter object.
    virtual void CollectHints(std::vector<HintRecord>& records, bool filtered);

    // Evaluates the command and its matching children; `last` is the last command that ran.
    // Returns kWait, kNotApplicable or kJump.
    int Run(cScenarioCommand*& last);
    // One step from this command: the command to step next time.
    cScenarioCommand* Step();
    // Clears the started mark here and in the whole subtree.
    void ResetStarted();
    void DeleteChildren();

    bool IsStarted() const { return m_started; }
    bool IsVisiting() const { return m_visiting; }
    void SetVisiting(bool visiting) { m_visiting = visiting; }
    const std::string& GetResultAttribute() const { return m_resultAttribute; }
    const std::string& GetResultValue() const { return m_resultValue; }
    const std::vector<std::unique_ptr<cScenarioCommand>>& GetChildren() const { return m_children; }
    cScenarioHost& GetOwner() const { return m_owner; }

protected:
    // Walks the children whose "result" is `result`, marked visiting meanwhile.
    void CollectChildHints(std::vector<HintRecord>& records, bool filtered,
                           const std::string& result);
    void SetResultValue(const std::string& value) { m_resultValue = value; }
    // Logs a fault of the script once, with the location's name and the keyword.
    void ReportScriptError(const char* file, int line, const std::string& what) const;

private:
    bool m_started = false;
    bool m_visiting = false;
    std::string m_resultAttribute;
    std::string m_resultValue;
    cScenarioHost& m_owner;
    std::vector<std::unique_ptr<cScenarioCommand>> m_children;
};
