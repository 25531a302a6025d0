// The registry of named compression methods that pack files use. Method "" means stored; the
// first method registered is the default. Packs name the method of every blob, so a reader
// needs nothing but the names.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/shared_ptr.h"
#include "core/singleton.h"

class cStream;

class cArchiverMethod {
public:
    virtual const char* GetName() = 0;
    virtual ~cArchiverMethod() = default;
    // Both read the whole source from its start and replace the destination's content.
    virtual bool Compress(cStream& source, cStream& destination) = 0;
    virtual bool Decompress(cStream& source, cStream& destination) = 0;
};

class cArchiver : public Singletone<cArchiver> {
public:
    // Compression modes.
    static constexpr int kDefaultMethod = 0;
    static constexpr int kSmallest = 1;
    static constexpr int kStored = 2;

    cArchiver();

    // Takes ownership; replaces a method of the same name.
    bool Register(cArchiverMethod* method);
    // An empty method copies; an unknown one fails (logged); a failed unpack leaves the
    // destination as it was.
    bool Decompress(cStream& source, cStream& destination, const std::string& method);
    // Always succeeds, storing the bytes when no method helps; `usedMethod` names the result.
    bool Compress(cStream& source, cStream& destination, int mode, std::string& usedMethod);
    // "" first, then every registered name in ascending order.
    void ListMethods(std::vector<std::string>& names) const;

private:
    std::map<std::string, SharedPtr<cArchiverMethod>> m_methods;
    std::string m_defaultMethod;
};
