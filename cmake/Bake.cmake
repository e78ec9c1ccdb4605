# bake_assets(<target> BAKER <program> FROM <assets> INTO <resources>)
#
# One run of the baker for each source. The baker lists every file that it read, and writes the source's
# stamp last, so Ninja bakes in parallel, only what changed, and again whatever failed.
function(bake_assets target)
  cmake_parse_arguments(ARG "" "BAKER;FROM;INTO" "" ${ARGN})

  # Rigs, layouts and particles read where the sheets' pieces lie, so they come in a later stage.
  set(sheets_patterns *.svg)
  set(scenes_patterns *.rig.json *.layout.json *.particles.json)
  set(others_patterns *.font.json *.sounds.json)

  add_custom_target(${target} ALL)
  foreach(stage sheets scenes others)
    list(TRANSFORM ${stage}_patterns PREPEND ${ARG_FROM}/)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${ARG_FROM} ${${stage}_patterns})
    set(stamps)
    foreach(source ${sources})
      set(stamp ${CMAKE_BINARY_DIR}/baked/${source}.stamp)
      add_custom_command(OUTPUT ${stamp}
        COMMAND ${ARG_BAKER} ${source} --assets ${ARG_FROM} --resources ${ARG_INTO} --stamp ${stamp}
        DEPENDS ${ARG_BAKER} ${ARG_FROM}/${source}
        DEPFILE ${stamp}.d
        COMMENT "Baking ${source}")
      list(APPEND stamps ${stamp})
    endforeach()
    add_custom_target(${target}_${stage} DEPENDS ${stamps})
    add_dependencies(${target} ${target}_${stage})
  endforeach()
  add_dependencies(${target}_scenes ${target}_sheets)
endfunction()
