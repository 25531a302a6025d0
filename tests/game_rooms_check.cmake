# Run as: cmake -DROOT=<source folder> -P game_rooms_check.cmake
# Holds the order of game/'s rooms: a room builds only on the rooms below it. From the bottom:
# the saved progress, the script language and the input players know no other room; the windows
# (comic, film, map, dialogues) build on them; the panel on the windows; the minigames on the
# panel; the location window on the minigames; the game object at game/'s top on the location;
# the start-up on the game object; the sample services that tests and benchmarks link on all.
# Rooms on one level do not include each other. Every form of include that compiles counts
# (include_order.cmake). Fails naming each file and include against the order, and each room
# the order does not place.
include("${CMAKE_CURRENT_LIST_DIR}/include_order.cmake")
check_include_order("${ROOT}" game room ""
  "progress scenario players" "windows" "panel" "minigames" "location" "." "startup" "support")
