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

# Played again and again in one process, the game keeps to the memory that it took in its first rounds. What the
# process holds wavers by some tenths of a MiB from round to round, so the check compares the least of the last
# three rounds with the most of the second to the fourth: only memory that keeps growing is a leak.
if(FLAGS MATCHES "--repeat")
  # As printed, with one decimal, so that without the point they are whole tenths of a mebibyte.
  string(REGEX MATCH "\"rss_mib\":\\[([0-9.,]*)\\]" found "${result}")
  string(REPLACE "." "" rounds "${CMAKE_MATCH_1}")
  string(REPLACE "," ";" rounds "${rounds}")
  list(LENGTH rounds count)
  if(count LESS 7)
    message(FATAL_ERROR "the check of memory wants at least seven rounds, and there are ${count}")
  endif()
  list(SUBLIST rounds 1 3 early)
  math(EXPR last_three "${count} - 3")
  list(SUBLIST rounds ${last_three} 3 late)
  list(SORT early COMPARE NATURAL)
  list(SORT late COMPARE NATURAL)
  list(GET early -1 most_early)
  list(GET late 0 least_late)
  math(EXPR late_percent "${least_late} * 100")
  math(EXPR highest "${most_early} * 105")
  if(late_percent GREATER highest)
    message(FATAL_ERROR
            "the last rounds hold at least ${least_late} tenths of a MiB, and the first at most ${most_early}")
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
