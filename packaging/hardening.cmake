# Builds the way Debian builds its own packages: the hardening flags of dpkg-buildflags with
# every hardening feature on, plus control-flow protection, which Debian 12's set leaves out.
# Included once from the top-level CMakeLists.txt, before any target, so that the game, its
# tests and its benchmarks are all built alike.
include(CheckCXXCompilerFlag)

# The sanitizer builds bring their own checks of the same faults, and _FORTIFY_SOURCE needs an
# optimised build (it warns at -O0, which fails a build with warnings as errors).
set(hardening_default ON)
if(CMAKE_BUILD_TYPE STREQUAL "Debug" OR ZUNORIA_SANITIZE OR CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(hardening_default OFF)
endif()
option(ZUNORIA_HARDENING "Build with Debian's hardening flags and -fcf-protection"
       ${hardening_default})
if(NOT ZUNORIA_HARDENING)
  return()
endif()

# dpkg_buildflags VARIABLE FLAGS OPTIONS: the words of dpkg-buildflags' FLAGS (CXXFLAGS,
# CPPFLAGS, LDFLAGS) under DEB_BUILD_MAINT_OPTIONS=OPTIONS, as a list.
function(dpkg_buildflags variable flags options)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${options}
            ${DPKG_BUILDFLAGS} --get ${flags}
    OUTPUT_VARIABLE words
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(words UNIX_COMMAND "${words}")
  set(${variable} ${words} PARENT_SCOPE)
endfunction()

# hardening_flags VARIABLE FLAGS: what hardening=+all adds to FLAGS over hardening=-all. The
# rest (optimisation, debug information, the build path's prefix map) is the build type's
# business here, not Debian's.
function(hardening_flags variable flags)
  dpkg_buildflags(hardened ${flags} hardening=+all)
  dpkg_buildflags(plain ${flags} hardening=-all)
  if(plain)
    list(REMOVE_ITEM hardened ${plain})
  endif()
  set(${variable} ${hardened} PARENT_SCOPE)
endfunction()

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
  hardening_flags(hardening_compile CPPFLAGS)
  hardening_flags(hardening_cxx CXXFLAGS)
  hardening_flags(hardening_link LDFLAGS)
  list(APPEND hardening_compile ${hardening_cxx})
  add_compile_options(${hardening_compile})
  add_link_options(${hardening_link})
  message(STATUS "Hardening flags from dpkg-buildflags: ${hardening_compile}; linker: ${hardening_link}")
else()
  message(STATUS "No dpkg-buildflags: built without Debian's hardening flags")
endif()

check_cxx_compiler_flag(-fcf-protection ZUNORIA_HAVE_CF_PROTECTION)
if(ZUNORIA_HAVE_CF_PROTECTION)
  add_compile_options(-fcf-protection)
endif()
