/*
 * Keeps the settings as text in a property map, fills them with defaults, lays the user's file
 * over them and writes back the keys registered as saved. Load needs the short name set
 * beforehand, since folder and file are named after it. It remembers which keys a file held, so
 * that after damage AddSavedKey can report each registered key that was lost. Save reads the
 * values at the moment of writing.
 */
#include "core/config.h"

#include <algorithm>

#include "core/files/file_stream.h"
#include "core/files/file_system.h"
#include "core/files/folder_listing.h"
#include "core/log.h"
#include "core/xml/xml_document.h"

// The engine and log directories set here hold only until Load replaces them with the user's
// folder.
cConfig::cConfig() {
    const std::string exeFolder = GetExeFolder();
    const std::string dataFolder = GetAppDataFolder();
    SetValue("music_volume", "1.0");
    SetValue("sound_volume", "1.0");
    SetValue("application_name", "");
    SetValue("application_version", "");
    SetValue("company name", "Quenby's games");
    SetValue("resource_directory", exeFolder);
    SetValue("user_directory", dataFolder);
    SetValue("exe_directory", exeFolder);
    SetValue("engine_directory", exeFolder);
    SetValue("pack_files_directory", "Data");
    SetValue("log_directory", dataFolder);
    SetValue("log", "true");
    SetValue("hard_log", "true");
}

void cConfig::SetValue(const std::string& key, const std::string& value) {
    m_properties[key].SetValue(value);
}

// Nothing is written to disk here; the key only joins those that the next Save writes.
void cConfig::SetValueAndSave(const std::string& key, bool persist, const std::string& value) {
    if (persist) AddSavedKey(key);
    SetValue(key, value);
}

// The search keeps the list free of duplicates, so Save writes one item per key.
void cConfig::AddSavedKey(const std::string& key) {
    if (std::find(m_savedKeys.begin(), m_savedKeys.end(), key) != m_savedKeys.end()) return;
    m_savedKeys.push_back(key);
    if (!m_damagedFile.empty() && !m_loadedKeys.contains(key)) {
        LOG_WARNING("Configuration file %s was damaged: '%s' is not in it and takes its default",
                    m_damagedFile.c_str(), key.c_str());
    }
}

// Asking for an unknown key also creates its entry in the map.
std::string cConfig::GetValue(const std::string& key) {
    return m_properties[key].GetValue();
}

std::string cConfig::GetFilePath() {
    return GetValue("engine_directory") + "\\" + GetValue("short_name") + ".xml";
}

void cConfig::Load() {
    const std::string folder = GetValue("user_directory") + "\\" + GetValue("company name") + "\\" +
                               GetValue("short_name");
    CreateDirectoryTree(folder);
    // This must come before GetFilePath, which builds on the engine directory: with the short name
    // "demo" the file is demo.xml in this folder.
    SetValue("engine_directory", folder);
    SetValue("log_directory", folder);

    const std::string path = GetFilePath();
    // A missing file is not damage: the defaults stay and no warning is logged.
    if (FolderListing(path).files.empty()) return;
    cFileStream file(path, kOpenExisting, kAccessRead, kShareRead);
    cXmlDocument document;
    const bool parsed = document.LoadFile(file);
    const cXmlNode* items = parsed ? document.GetRoot().FindChild("config") : nullptr;
    if (items) ReadItems(*items, document.GetOpenAtCut());
    // The game's own files are written whole: one cut short, or without its items, lost some.
    if (!items || document.IsCutShort()) ReportDamage(path);
}

// The item a cut ended in may hold half its value (a volume 0.5 read as "0."): it is not used.
void cConfig::ReadItems(const cXmlNode& items, const cXmlNode* cutItem) {
    for (const cXmlNode* item = items.GetFirstChild(); item; item = item->GetNext()) {
        // The skipped item's key also stays out of m_loadedKeys, so AddSavedKey later reports it
        // as taking its default.
        if (item == cutItem) continue;
        const cXmlNode* id = item->FindAttribute("id");
        const cXmlNode* value = item->FindAttribute("value");
        if (!id || !value) continue;
        SetValue(id->value, value->value);
        m_loadedKeys.insert(id->value.str());
    }
}

void cConfig::ReportDamage(const std::string& path) {
    m_damagedFile = path;
    std::string kept;
    // Gives a list such as 'music_volume', 'sound_volume', in the set's alphabetical order and not
    // the file's.
    for (const std::string& key : m_loadedKeys) kept += (kept.empty() ? "'" : ", '") + key + "'";
    LOG_WARNING(
        "Configuration file %s is damaged (cut short or unreadable): %s%s; every other "
        "value takes its default",
        path.c_str(), kept.empty() ? "no value is read" : "read ", kept.c_str());
}

void cConfig::Save() {
    if (m_savedKeys.empty()) return;
    cXmlDocument document("config");
    cXmlNode* items = document.GetRoot().AddChild("config");
    // Only registered keys are written: an item read from the old file whose key was not
    // registered in this run is gone from the new one.
    for (const std::string& key : m_savedKeys) {
        cXmlNode* item = items->AddChild("item");
        item->AddAttribute("id")->value = key;
        item->AddAttribute("value")->value = GetValue(key);
    }
    const std::string text = document.ToText();
    SaveFileSafely(GetFilePath(), text.data(), int(text.size()));
}
