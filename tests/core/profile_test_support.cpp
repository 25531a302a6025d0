/*
 * Logs each overridden call on a test profile into one process-wide list, and reads and writes
 * that profile's four-byte body. The list is not cleared here, so a test that compares all of it
 * has to empty it first.
 */
#include "profile_test_support.h"

#include "core/files/stream_io.h"
#include "core/strings.h"

namespace testing_support {

std::vector<std::string>& ProfileEvents() {
    static std::vector<std::string> events;
    return events;
}

namespace {
void Record(const char* what, const cProfile& profile) {
    ProfileEvents().push_back(std::string(what) + " " + WideToUtf8(profile.GetName()));
}
}  // namespace

void RecordingProfile::Activate() {
    // Recorded before the base call, so this entry precedes anything that call might record.
    Record("activate", *this);
    cProfile::Activate();
}

void RecordingProfile::Deactivate() {
    Record("deactivate", *this);
    cProfile::Deactivate();
}

void RecordingProfile::WriteBody(cStream& stream) {
    Record("write", *this);
    WriteUint32(stream, progress);
}

void RecordingProfile::ReadBody(cStream& stream) {
    Record("read", *this);
    ReadUint32(stream, progress);
}

cProfile* MakeRecordingProfile() {
    return new RecordingProfile;
}

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) bytes.push_back(static_cast<char>(value));
    return bytes;
}

}  // namespace testing_support
