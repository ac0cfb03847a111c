# The outside programs of the import lie beside the editor, as "mudraw",
# "ffmpeg" and "convert". Each is a small wrapper that runs the installed
# Debian program by its path, never whatever a search path finds first.
set(QUILLON_MUTOOL /usr/bin/mutool CACHE FILEPATH "MuPDF's mutool, run as mudraw")
set(QUILLON_FFMPEG /usr/bin/ffmpeg CACHE FILEPATH "ffmpeg")
set(QUILLON_CONVERT /usr/bin/convert CACHE FILEPATH "ImageMagick's convert")
foreach(program mudraw ffmpeg convert)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/${program}.in ${CMAKE_CURRENT_BINARY_DIR}/programs/${program} @ONLY)
    file(COPY ${CMAKE_CURRENT_BINARY_DIR}/programs/${program} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    install(PROGRAMS ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${program} DESTINATION bin)
endforeach()
