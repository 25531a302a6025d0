# Sourced by the build scripts. Where a compiler cache is installed, the builds go through it
# (the array launcher holds CMake's settings for that), sharing objects between work trees and
# rebuilds; the precompiled headers need it to overlook their defines and time stamps.
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  sloppiness=pch_defines,time_macros,include_file_mtime,include_file_ctime
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-$sloppiness}
fi
