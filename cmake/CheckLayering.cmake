# The include rules of src/, checked by the suite (layering.includes). The table below is the
# one written in docs/architecture.md: each folder may include the folders listed for it and
# nothing else, so a layer never reaches up.
#
#   core         core                                    (the engine layer, under all)
#   foundation   core foundation
#   chain        core foundation chain
#   game         core foundation chain game
#   lobby        core foundation chain game lobby
#   services     core foundation services                (beside chain, game and lobby: the game
#                                                          reaches them through core's interfaces,
#                                                          ServicesBridge and AppServices; they
#                                                          read and write the save data)
#   scenes       core foundation chain game lobby services scenes   (assembles a scene)
#   platform     core platform                           (the only one with SDL, SQLite, curl)
#   app          every folder                            (picks the backends, runs the loop)
#
# Inside game/, the run controller knows its HUD and effects only through RunUi and RunFx: the
# files listed under `controller` may not include the views listed under `views`.
set(allowed_core core)
set(allowed_foundation core foundation)
set(allowed_chain core foundation chain)
set(allowed_game core foundation chain game)
set(allowed_lobby core foundation chain game lobby)
set(allowed_services core foundation services)
set(allowed_scenes core foundation chain game lobby services scenes)
set(allowed_platform core platform)
set(controller game/GameManager.h game/GameManager.cpp)
set(views game/GameUIManager.h game/GameFXManager.h)

set(bad "")
foreach(d core foundation chain game lobby services scenes platform)
  file(GLOB_RECURSE files "${SOURCE_DIR}/src/${d}/*.h" "${SOURCE_DIR}/src/${d}/*.cpp")
  foreach(f ${files})
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    file(RELATIVE_PATH rel "${SOURCE_DIR}/src" "${f}")
    foreach(line ${lines})
      if(line MATCHES "#[ \t]*include[ \t]*[<\"](SDL|sqlite3|curl/)")
        if(NOT d STREQUAL "platform")
          list(APPEND bad "${rel}: platform header outside src/platform: ${line}")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*\"([a-z]+)/([^\"]+)\"")
        set(target "${CMAKE_MATCH_1}")
        set(header "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
        if(IS_DIRECTORY "${SOURCE_DIR}/src/${target}")
          list(FIND allowed_${d} "${target}" at)
          if(at EQUAL -1)
            list(APPEND bad "${rel}: ${d} may not include ${target}/: ${line}")
          endif()
          list(FIND controller "${rel}" is_controller)
          list(FIND views "${header}" is_view)
          if(NOT is_controller EQUAL -1 AND NOT is_view EQUAL -1)
            list(APPEND bad "${rel}: the run controller reaches its views through RunUi/RunFx: ${line}")
          endif()
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()
if(bad)
  string(REPLACE ";" "\n" msg "${bad}")
  message(FATAL_ERROR "Includes against the layer table of cmake/CheckLayering.cmake:\n${msg}")
endif()
