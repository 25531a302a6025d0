#include "core/config.h"

#include <algorithm>

#include "core/files/file_stream.h"
#include "core/files/file_system.h"
#include "core/files/folder_listing.h"
#include "core/xml/xml_document.h"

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

void cConfig::SetValueAndSave(const std::string& key, bool persist, const std::string& value) {
    if (persist) AddSavedKey(key);
    SetValue(key, value);
}

void cConfig::AddSavedKey(const std::string& key) {
    if (std::find(m_savedKeys.begin(), m_savedKeys.end(), key) == m_savedKeys.end()) {
        m_savedKeys.push_back(key);
    }
}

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
    SetValue("engine_directory", folder);
    SetValue("log_directory", folder);

    const std::string path = GetFilePath();
    if (FolderListing(path).files.empty()) return;
    cFileStream file(path, kOpenExisting, kAccessRead, kShareRead);
    cXmlDocument document;
    document.LoadFile(file);
    const cXmlNode* items = document.GetRoot().FindChild("config");
    if (!items) return;
    for (const cXmlNode* item = items->GetFirstChild(); item; item = item->GetNext()) {
        const cXmlNode* id = item->FindAttribute("id");
        const cXmlNode* value = item->FindAttribute("value");
        if (id && value) SetValue(id->value, value->value);
    }
}

void cConfig::Save() {
    if (m_savedKeys.empty()) return;
    cXmlDocument document("config");
    cXmlNode* items = document.GetRoot().AddChild("config");
    for (const std::string& key : m_savedKeys) {
        cXmlNode* item = items->AddChild("item");
        item->AddAttribute("id")->value = key;
        item->AddAttribute("value")->value = GetValue(key);
    }
    const std::string text = document.ToText();
    SaveFileSafely(GetFilePath(), text.data(), int(text.size()));
}
