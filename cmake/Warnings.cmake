# Warnings are errors everywhere in the project's own code.
add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter)
# Log lines name source files relative to the project, not to the build machine.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(GAME_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
