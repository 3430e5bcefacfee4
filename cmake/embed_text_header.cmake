# cmake -DNAME=N -DINPUT=FILE -DOUTPUT=HEADER -P embed_text_header.cmake: writes HEADER, which
# defines the char array N holding the bytes of FILE and a NUL (see EmbedText.cmake).
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" length)
set(body "")
set(at 0)
while(at LESS length)
  string(SUBSTRING "${hex}" ${at} 32 chunk)  # 16 bytes a line
  string(REGEX REPLACE "(..)" "'\\\\x\\1'," chunk "${chunk}")
  string(APPEND body "    ${chunk}\n")
  math(EXPR at "${at} + 32")
endwhile()
file(WRITE ${OUTPUT}.new
     "// Made by the build from ${INPUT}; edit that file instead.\n"
     "#pragma once\n\n"
     "inline constexpr char ${NAME}[] = {\n${body}    '\\0'};\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
