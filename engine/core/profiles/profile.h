// A player's profile: the player's name and the file that holds the player's progress. The
// game derives its progress class from cProfile and writes its own data in WriteBody; the base
// names, loads and saves the file. At most one profile is current at a time. Main thread only.
#pragma once

#include <string>

#include "core/types.h"

class cStream;

class cProfile {
public:
    cProfile() = default;
    cProfile(const cProfile&) = delete;
    cProfile& operator=(const cProfile&) = delete;

    // The profile becomes the current one: the base loads its file.
    virtual void Activate();
    // It stops being the current one: the base saves its file.
    virtual void Deactivate();
    // The profile's own data; the file holds nothing else.
    virtual void WriteBody(cStream& stream);
    // Reads the profile's file when there is one; a new profile keeps its initial state. A file
    // that is there but does not open is kept aside as "<file>.corrupt" (".corrupt.2" and on
    // when that is taken), as a damaged one is; one that cannot be moved stays, and Save
    // refuses to replace it until a later Load opens it.
    virtual void Load();
    virtual void ReadBody(cStream& stream);
    // A destroyed current profile leaves no current profile behind.
    virtual ~cProfile();

    const WString& GetName() const { return m_name; }
    void SetName(const WString& name) { m_name = name; }

    // <engine_directory>\<digits of the name>.profile
    std::string GetFilePath() const;
    // Deactivates the current profile (if another), then makes this one current and
    // activates it. Nothing happens when it is current already.
    void MakeCurrent();
    // Writes WriteBody to the file safely; false (logged) leaves the old file as it was.
    bool Save();

    // The process-wide current profile, or null.
    static cProfile* GetCurrent() { return s_current; }
    // Leaves no profile current, without deactivating the one that was.
    static void ClearCurrent() { s_current = nullptr; }

private:
    void KeepUnopenedFileAside(const std::string& path, int error);

    WString m_name;
    // The file at the path could not be read, nor moved: it may be a whole saved game.
    bool m_keepsUnreadFile = false;
    static inline cProfile* s_current = nullptr;
};
