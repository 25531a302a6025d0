// The thread that owns the OpenGL context. Every GL call belongs to it; debug builds stop the
// program at the first call from elsewhere, so a stray call is found where it is made.
#pragma once

namespace platform::gl {

// Makes the calling thread the GL thread (the context was made current on it).
void SetGlThread();
bool OnGlThread();
// Debug builds: logs `where` and aborts when called off the GL thread. Release builds: nothing.
void CheckGlThread(const char* where);

}  // namespace platform::gl
