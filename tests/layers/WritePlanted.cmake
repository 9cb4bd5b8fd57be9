# write_planted(<path> <text>): writes the text and a line end to the file;
# a <NUL> in the text is written as a NUL byte, which no CMake string holds.
function(write_planted path content)
  if(content MATCHES "<NUL>")
    string(REPLACE "<NUL>" ";" halves "${content}")
    execute_process(COMMAND printf "%s\\000%s\\n" ${halves} OUTPUT_FILE ${path})
  else()
    file(WRITE ${path} "${content}\n")
  endif()
endfunction()
