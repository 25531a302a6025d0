// The program's settings: named text values with defaults, the user's configuration file read
// at start-up, and the keys that services register as saved written back at exit. Services
// bind their variables to keys through the property map. Main thread only.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/properties/property_map.h"
#include "core/singleton.h"

class cXmlNode;

class cConfig : public Singletone<cConfig> {
public:
    // Sets the defaults; none of them is a saved key.
    cConfig();

    // The key's text; the key does not become a saved key.
    void SetValue(const std::string& key, const std::string& value);
    // With `persist` the key first becomes a saved key.
    void SetValueAndSave(const std::string& key, bool persist, const std::string& value);
    // Once per key, in the order of the first calls. A key that a damaged file did not hold
    // is logged as taking its default.
    void AddSavedKey(const std::string& key);
    // The key's current text (a bound variable's value); "" for a key never set.
    std::string GetValue(const std::string& key);

    PropertyMap& GetProperties() { return m_properties; }
    const std::vector<std::string>& GetSavedKeys() const { return m_savedKeys; }

    // Makes <user_directory>\<company name>\<short_name> the engine and log folder and reads
    // <short_name>.xml from it when it is there. A file that is cut short or does not parse is
    // logged as damaged; what it holds before the damage is used.
    void Load();
    // Writes the saved keys to <engine_directory>\<short_name>.xml. With no saved key (start-up
    // stopped before any service registered one) the file is left alone.
    void Save();
    std::string GetFilePath();

private:
    void ReadItems(const cXmlNode& items, const cXmlNode* cutItem);
    void ReportDamage(const std::string& path);

    PropertyMap m_properties;
    std::vector<std::string> m_savedKeys;
    // The damaged file Load read, and the keys it held; the services register their keys
    // later, after the log has its file.
    std::string m_damagedFile;
    std::set<std::string> m_loadedKeys;
};
