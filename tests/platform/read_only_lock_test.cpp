// A read-only lock gives the CPU copy without marking anything for upload, and still holds the
// resource against other threads until it is unlocked.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/render_resources.h"

namespace {

using namespace platform;

TEST(CpuShadow, ReadOnlyLocksMarkNothingForUpload) {
    CpuShadow shadow(16);
    std::memset(shadow.Lock(0, 0, kLockNone), 5, 16);
    shadow.Unlock();
    shadow.TakeChanges(false, [](const uint8_t*, size_t, size_t) {});
    const uint8_t* bytes = shadow.Lock(4, 4, kLockReadOnly);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[0], 5);
    EXPECT_EQ(shadow.Lock(0, 1, kLockNone), nullptr);  // still held by this thread
    EXPECT_TRUE(shadow.Unlock());
    EXPECT_FALSE(shadow.HasChanges());
    int uploads = 0;
    shadow.TakeChanges(false, [&](const uint8_t*, size_t, size_t) { ++uploads; });
    EXPECT_EQ(uploads, 0);
    // A writing lock after it marks its range as before.
    shadow.Lock(8, 2, kLockNone);
    shadow.Unlock();
    size_t begin = 0, end = 0;
    shadow.TakeChanges(false, [&](const uint8_t*, size_t b, size_t e) { begin = b, end = e; });
    EXPECT_EQ(begin, 8u);
    EXPECT_EQ(end, 10u);
}

}  // namespace
