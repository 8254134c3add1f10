# cmake -DSOURCE=<file> -DTOP=<project folder> -DSTAMP=<file> -P LevelIncludes.cmake
#
# Stops the build, naming each line at fault, if a level's source includes a header of the project outside runtime/
# and its own folder. The include paths cannot forbid it, since runtime's own headers need the engine's.
cmake_path(RELATIVE_PATH SOURCE BASE_DIRECTORY ${TOP} OUTPUT_VARIABLE shown)
cmake_path(GET shown PARENT_PATH own)

file(READ ${SOURCE} text)
string(REPLACE ";" "\\;" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(number 0)
set(faults 0)
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  # A header without a folder is the standard library's.
  if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*/[^\">]*)[\">]")
    set(header ${CMAKE_MATCH_1})
    if(NOT header MATCHES "^(runtime|${own})/")
      message(NOTICE "${shown}:${number}: a level includes only runtime/ and its own folder, not ${header}")
      math(EXPR faults "${faults} + 1")
    endif()
  endif()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${shown} reaches past runtime/")
endif()
file(TOUCH ${STAMP})
