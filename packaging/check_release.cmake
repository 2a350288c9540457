# Fails unless the newest release in the AppStream metadata is the project's version.
# Usage: cmake -DMETAINFO=file -DVERSION=x.y.z -P check_release.cmake
file(READ "${METAINFO}" metainfo)
string(REGEX MATCH "<release [^>]*version=\"([^\"]*)\"" newest "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR
          "${METAINFO}: newest release is '${CMAKE_MATCH_1}', the project is ${VERSION}; "
          "add a <release> entry for ${VERSION} at the top of <releases>")
endif()
