// The "Zlib" method: a u32 uncompressed size followed by one zlib stream (see zlib_blob.h).
#pragma once

#include "core/resources/archiver.h"

class cZlibArchiver : public cArchiverMethod {
public:
    const char* GetName() override { return "Zlib"; }
    bool Compress(cStream& source, cStream& destination) override;
    bool Decompress(cStream& source, cStream& destination) override;
};
