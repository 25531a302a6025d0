# Run as: cmake -DROOT=<source folder> -P game_rooms_check.cmake
# Holds the order of game/'s rooms: a room builds only on the rooms below it. From the bottom:
# the saved progress, the script language and the input players know no other room; the windows
# (comic, film, map, dialogues) build on them; the panel on the windows; the minigames on the
# panel; the location window on the minigames; the game object at game/'s top on the location;
# the start-up on the game object; the sample services that tests and benchmarks link on all.
# Rooms on one level do not include each other. Fails naming each file and include against the
# order, and each room the order does not place.
set(levels "progress scenario players" "windows" "panel" "minigames" "location" "." "startup"
           "support")
set(level 0)
foreach(rooms ${levels})
  separate_arguments(rooms)
  foreach(room ${rooms})
    set(level_of_${room} ${level})
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()

function(room_of path out)
  if(path MATCHES "^([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "." PARENT_SCOPE)
  endif()
endfunction()

set(include_pattern "^[ \t]*#[ \t]*include[ \t]*\"game/([^\"]+)\"")
file(GLOB_RECURSE files RELATIVE "${ROOT}/game" "${ROOT}/game/*")
set(offenders)
set(checked 0)
foreach(file ${files})
  if(NOT file MATCHES "\\.(h|hpp|cc|cpp)$")
    continue()
  endif()
  room_of("${file}" room)
  if(NOT DEFINED level_of_${room})
    list(APPEND offenders "game/${file}: its room game/${room} has no place in the order")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(STRINGS "${ROOT}/game/${file}" lines REGEX "${include_pattern}")
  foreach(line ${lines})
    string(REGEX MATCH "${include_pattern}" match "${line}")
    room_of("${CMAKE_MATCH_1}" target)
    if(target STREQUAL room)
      continue()
    endif()
    if(NOT DEFINED level_of_${target} OR NOT level_of_${target} LESS level_of_${room})
      list(APPEND offenders "game/${file}: ${line} (game/${room} may not build on game/${target})")
    endif()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "includes against the order of game/'s rooms:\n  ${text}")
endif()
message(STATUS "${checked} files of game/ keep the order of its rooms")
