# Runs at install time, when the prefix is known, and writes the desktop entry with the program's absolute
# path: a desktop starts it from its menu whether or not the prefix's bin/ is on PATH.

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)

# A desktop entry's string values escape a backslash; Exec also quotes its program and escapes a percent sign.
function(desktop_string text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(program "${prefix}/bin/velunia")
foreach(character "\\" "\"" "`" "$")
  string(REPLACE "${character}" "\\${character}" program "${program}")
endforeach()
string(REPLACE "%" "%%" program "${program}")
desktop_string("\"${program}\"" VELUNIA_EXEC)
desktop_string("${prefix}/share/icons/hicolor/256x256/apps/velunia.png" VELUNIA_ICON)

set(entry "$ENV{DESTDIR}${prefix}/share/applications/velunia.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${VELUNIA_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
