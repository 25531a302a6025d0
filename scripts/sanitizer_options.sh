# Sourced by the scripts that run the sanitizer build's programs; adds to ASAN_OPTIONS.
# The leak checker's tracer now and then crashes (signal 11) at the exit of a program whose
# OpenGL driver holds dynamic thread-local storage, failing a run that passed: a fault of the
# sanitizer runtime's reading of that storage. Without its interception the check still scans
# every thread's stack and static thread-local storage.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0"
