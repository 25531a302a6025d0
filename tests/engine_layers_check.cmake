# Run as: cmake -DROOT=<source folder> -P engine_layers_check.cmake
# Holds the order of engine/'s layers, as their libraries link: a layer builds only on the
# layers below it. From the bottom: the platform (the one layer that names the backends, see
# layering_check.cmake); the core on the platform; the sound and the graphics, side by side, on
# the core; the scene on both; the shell windows on the scene. Nothing in engine/ builds on the
# game, the program or the tools above it. Every form of include that compiles counts
# (include_order.cmake). Fails naming each file and include against the order, and each layer
# the order does not place.
include("${CMAKE_CURRENT_LIST_DIR}/include_order.cmake")
check_include_order("${ROOT}" engine layer "game;app;tools;bench;tests"
  "platform" "core" "sound graphics" "scene" "shell")
