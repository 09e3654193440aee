# The browser build (Emscripten, scripts/web.sh): the engine layer and the game as they are, with
# the browser backend of src/web in place of src/platform and src/app.
set(LONGPO_RESOURCE_DIR "${CMAKE_SOURCE_DIR}/resources")
# nlohmann-json is header-only: the host's headers, without the rest of the host's include tree.
set(WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${WEB_INCLUDE})
if(NOT EXISTS ${WEB_INCLUDE}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${WEB_INCLUDE}/nlohmann SYMBOLIC)
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-deprecated-experimental-coroutine
                    -fexceptions)
add_link_options(-fexceptions)

file(GLOB_RECURSE CORE_SOURCES CONFIGURE_DEPENDS src/core/*.cpp)
add_library(longpo_core STATIC ${CORE_SOURCES})
target_include_directories(longpo_core PUBLIC src)
target_include_directories(longpo_core SYSTEM PUBLIC src/web/include ${WEB_INCLUDE})
target_compile_definitions(longpo_core PUBLIC LONGPO_VERSION="${PROJECT_VERSION}"
                                              LONGPO_DEFAULT_RESOURCES="/resources")

set(GAME_SOURCES)
foreach(d foundation chain game lobby services scenes)
  file(GLOB_RECURSE s CONFIGURE_DEPENDS src/${d}/*.cpp)
  list(APPEND GAME_SOURCES ${s})
endforeach()
add_library(longpo_game STATIC ${GAME_SOURCES})
target_link_libraries(longpo_game PUBLIC longpo_core)
longpo_channel_flags(longpo_game)

file(GLOB_RECURSE WEB_SOURCES CONFIGURE_DEPENDS src/web/*.cpp)
add_executable(longpo ${WEB_SOURCES} src/app/LaunchOptions.cpp)
target_link_libraries(longpo PRIVATE longpo_game)
set_target_properties(longpo PROPERTIES SUFFIX ".js")
target_link_options(longpo PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=[ccall] -sEXPORTED_FUNCTIONS=[_main,_malloc,_free]
  "--js-library=${CMAKE_SOURCE_DIR}/src/web/longpo_web.js"
  "--preload-file=${LONGPO_RESOURCE_DIR}/GameData@/resources/GameData"
  "--preload-file=${LONGPO_RESOURCE_DIR}/MapConfig@/resources/MapConfig"
  "--preload-file=${LONGPO_RESOURCE_DIR}/Settings@/resources/Settings")
