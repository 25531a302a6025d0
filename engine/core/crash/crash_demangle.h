// Readable function names for crash reports. The C++ runtime's demangler allocates, which a
// signal handler must not, so this reads the common shapes of mangled names itself: a plain or
// nested name with constructors, destructors and template arguments shown as "<...>".
// Parameter types are left out; anything unusual is refused and the caller keeps the raw name.
#pragma once

#include "platform/crash_text.h"

using platform::CrashText;

// Appends the qualified name ("game::cFoo::Bar") and returns true, or appends nothing and
// returns false when `mangled` is not a name this reader understands.
bool AppendDemangledName(CrashText& out, const char* mangled);
