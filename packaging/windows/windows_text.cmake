# Writes a text file as the Notepad of every Windows reads it: UTF-8 with a byte order mark, each
# line ending in CR LF. Several inputs are joined into one, a blank line between them.
# Usage: cmake -DINPUTS=FILE[;FILE...] -DOUTPUT=FILE -P windows_text.cmake
string(ASCII 239 187 191 bom)
set(joined "")
foreach(input IN LISTS INPUTS)
    file(READ "${input}" text)
    string(REGEX REPLACE "^${bom}" "" text "${text}")
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REGEX REPLACE "\n+$" "" text "${text}")
    string(APPEND text "\n")
    if(NOT joined STREQUAL "")
        string(APPEND joined "\n")
    endif()
    string(APPEND joined "${text}")
endforeach()
string(REPLACE "\n" "\r\n" joined "${joined}")
file(WRITE "${OUTPUT}" "${bom}${joined}")
