// A profile class for the profile tests: it records what the manager does with it and keeps a
// four-byte progress value as its whole file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/profiles/profile.h"

namespace testing_support {

// "activate A", "deactivate A", "write A", "read A", in call order.
std::vector<std::string>& ProfileEvents();

class RecordingProfile : public cProfile {
public:
    void Activate() override;
    void Deactivate() override;
    void WriteBody(cStream& stream) override;
    void ReadBody(cStream& stream) override;

    uint32_t progress = 0;
};

cProfile* MakeRecordingProfile();

// The bytes of `values`, each taken as one byte.
std::string Bytes(std::initializer_list<int> values);

}  // namespace testing_support
