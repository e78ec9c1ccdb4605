# One run of the automatic player, held to the rewards and the budgets.
set(hearts_level1 100)
set(hearts_level2 150)
set(hearts_level3 200)
set(hearts_level4 300)
set(hearts_level5 700)
set(hearts_level6 500)
set(hearts_level7 400)
set(hearts_level8 700)
set(hearts_game 3050)

separate_arguments(flags UNIX_COMMAND "${FLAGS}")
execute_process(COMMAND ${PLAYER} ${TARGET_NAME} ${flags} OUTPUT_VARIABLE result ECHO_OUTPUT_VARIABLE
                COMMAND_ECHO STDOUT COMMAND_ERROR_IS_FATAL ANY)

function(expect field comparison wanted)
  string(JSON value GET "${result}" ${field})
  if(NOT value ${comparison} ${wanted})
    message(FATAL_ERROR "${field} is ${value}, and should be ${comparison} ${wanted}")
  endif()
endfunction()

expect(draw_calls_max LESS_EQUAL 16)
# A child may pile a cover, a dialog and a photo on top of a level, so plain play keeps room for them.
if(FLAGS MATCHES "--chaos")
  expect(texture_mib_max LESS_EQUAL 128)
else()
  expect(texture_mib_max LESS_EQUAL 120)
endif()

# Played again and again in one process, the game keeps to the memory that it took by its second round.
if(FLAGS MATCHES "--repeat")
  # As printed, with one decimal, so that without the point they are whole tenths of a mebibyte.
  string(REGEX MATCH "\"rss_mib\":\\[([0-9.,]*)\\]" found "${result}")
  string(REPLACE "." "" rounds "${CMAKE_MATCH_1}")
  string(REPLACE "," ";" rounds "${rounds}")
  list(GET rounds 1 second)
  list(GET rounds -1 final)
  # Only growth tells of a leak: what the system takes back between rounds is no fault.
  math(EXPR final_percent "${final} * 100")
  math(EXPR highest "${second} * 105")
  if(final_percent GREATER highest)
    message(FATAL_ERROR "the last round ends with ${final} tenths of a MiB, and the second with ${second}")
  endif()
endif()

# Chaos may bank hearts on the way out of a level, and so earn more.
if(DEFINED hearts_${TARGET_NAME} AND NOT FLAGS MATCHES "--chaos")
  expect(hearts EQUAL ${hearts_${TARGET_NAME}})
  if(TARGET_NAME STREQUAL "game")
    expect(stars EQUAL 24)
  else()
    expect(stars EQUAL 3)
  endif()
endif()
