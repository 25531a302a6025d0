/*
 * Runs one game-flow action picked by name. ParseItem stores the name and arguments and already
 * asks for the comics form, movie form or list page the action will use. Start dispatches on the
 * name, and GetStatus then waits for what was started: a window, the help, or the search. m_window
 * links the two, and while it is null no window is waited for. A name that Start does not know
 * does nothing and is done at once, except "onshow", which exists only as a status test.
 */
#include "game/scenario/commands/command.h"

#include <algorithm>
#include <cstdlib>

#include "core/xml/xml_node.h"
#include "game/scenario/hint_record.h"
#include "game/scenario/scenario_host.h"
#include "scene/scene_object.h"

cCommand::~cCommand() {
    if (OpensListPage()) GetOwner().RemoveListPage(Arg(2));
}

void cCommand::ParseItem(const cXmlNode& item) {
    m_subCommand = GetAttribute(item, "name", "");
    if (m_subCommand == "hint") {
        m_hintMarker = true;
        return;
    }
    m_arguments.clear();
    for (const cXmlNode* attribute = item.GetFirstAttribute(); attribute;
         attribute = attribute->GetNext()) {
        if (attribute->name == "name") continue;
        m_arguments.emplace_back(attribute->name.str(), attribute->value.str());
    }
    if (m_subCommand == "comics") {
        // The returned form is not kept; Start asks for it again by the same argument.
        GetOwner().GetComicsForm(Arg(1));
    } else if (m_subCommand == "movie") {
        GetOwner().GetMovieForm(Arg(1));
    } else if (OpensListPage()) {
        GetOwner().CreateListPage(Arg(2));
    }
}

const std::string& cCommand::Arg(size_t k) const {
    static const std::string kNone;
    // k is checked before the subtraction, because k - 1 would wrap around for 0. With two
    // arguments, Arg(2) is element 1 and Arg(3) is the shared empty string, which is static so
    // that it can be returned by reference.
    return k >= 1 && k <= m_arguments.size() ? m_arguments[k - 1].second : kNone;
}

bool cCommand::OpensListPage() const {
    return m_subCommand == "ispy" && m_arguments.size() >= 2 && Arg(1) == "start";
}

void cCommand::Start() {
    cScenarioHost& owner = GetOwner();
    const std::string& name = m_subCommand;
    if (name == "show_panel") {
        owner.ShowGamePanel();
    } else if (name == "hide_panel") {
        owner.HideGamePanel();
    } else if (name == "back_mmenu") {
        owner.ReturnToMainMenu();
    } else if (name == "fly_start") {
        owner.SetFlyStartName(Arg(1));
    } else if (name == "fill_hint") {
        owner.FillHint();
    } else if (name == "comics") {
        owner.SetAmbientOn(false);
        m_window = owner.ShowComics(Arg(1));
    } else if (name == "map") {
        OpenMap();
    } else if (name == "movie") {
        owner.SetAmbientOn(false);
        m_window = owner.ShowMovie(Arg(1));
        if (m_window) m_window->SetProperty("notclicked", Arg(2) == "notclick" ? "true" : "false");
    } else if (name == "add_to_cursor") {
        owner.AddToCursor(Arg(1));
    } else if (name == "remove_cursor") {
        // Without an argument every object leaves the cursor.
        owner.RemoveFromCursor(Arg(1));
    } else if (name == "combine") {
        owner.CombineItems(m_arguments);
    } else if (name == "help") {
        // The fourth argument is tested for presence because ResolveTarget does not give null for
        // an empty path: it would look up an empty name below the location.
        owner.ShowHelp(Arg(1), Arg(2), ResolveTarget(Arg(3)),
                       m_arguments.size() >= 4 ? ResolveTarget(Arg(4)) : nullptr);
    } else if (name == "enable_ispy_help") {
        owner.EnableIspyHelp();
    } else if (name == "restart_game") {
        owner.RequestRestart();
    } else if (name == "ispy") {
        StartIspy();
    }
}

void cCommand::OpenMap() {
    cScenarioHost& owner = GetOwner();
    owner.SetAmbientOn(false);
    m_window = owner.OpenDiaryMap(Arg(1));
}

void cCommand::StartIspy() {
    cScenarioHost& owner = GetOwner();
    const std::string& mode = Arg(1);
    if (mode == "start") {
        owner.SwitchIspyMode(Arg(2), true);
    } else if (mode == "random") {
        // The arguments "random", "12", "3" set 12 as the number needed and pick 3 groups. Text
        // that is no number reads as 0.
        owner.SetSearchNeeded(std::atoi(Arg(2).c_str()));
        owner.PickIspyGroups(std::atoi(Arg(3).c_str()));
    } else if (mode == "collect") {
        owner.BeginIspySearch();
    } else if (mode == "stop") {
        owner.SwitchIspyMode(std::string(), false);
    }
}

int cCommand::GetStatus() {
    cScenarioHost& owner = GetOwner();
    if (m_subCommand == "onshow") return owner.TakeOnshowPending() ? kDone : kNotApplicable;
    // The window is tested before the action's name, so an action that opened one is done only
    // when that window has closed; comics and movies then turn the ambient back on, which Start
    // had switched off.
    if (m_window) {
        if (owner.IsWindowOpened(m_window)) return kWait;
        if (m_subCommand == "comics" || m_subCommand == "movie") owner.SetAmbientOn(true);
        return kDone;
    }
    if (m_subCommand == "ispy") return IspyStatus();
    if (m_subCommand == "help") return owner.IsHelpShown() ? kWait : kDone;
    return kDone;
}

int cCommand::IspyStatus() {
    const std::string& mode = Arg(1);
    if (mode == "collect") return GetOwner().IsIspySearchBusy() ? kWait : kDone;
    if (mode == "stop") return GetOwner().IsIspyListClosing() ? kWait : kDone;
    return kDone;
}

// Splits at the first colon only, so later colons stay in the path. "gpanel:bar\slot" becomes
// "bar/slot" below the panel, while "door" has no colon and is looked up whole below the location.
cSceneObject* cCommand::ResolveTarget(const std::string& path) {
    const size_t colon = path.find(':');
    const std::string prefix = colon == std::string::npos ? "loc" : path.substr(0, colon);
    std::string rest = colon == std::string::npos ? path : path.substr(colon + 1);
    if (prefix == "loc") return GetOwner().FindObject(rest);
    if (prefix == "gpanel") {
        std::replace(rest.begin(), rest.end(), '\\', '/');
        return GetOwner().FindPanelObject(rest);
    }
    return nullptr;
}

void cCommand::CollectHints(std::vector<HintRecord>& records, bool filtered) {
    // The marker adds its own record first, with the first argument as the object and no item; the
    // children's hints follow.
    if (m_hintMarker) {
        records.push_back(HintContext().MakeRecord(HintRecord::kUseItem, Arg(1), std::string()));
    }
    cScenarioCommand::CollectHints(records, filtered);
}
