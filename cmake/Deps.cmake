# Dependencies: Debian packages on the native build; the web build uses the browser instead.
if(NOT IRONHOLD_WEB)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
  pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo)
  pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
  # The desktop window and its sound are part of every native build: their tests must run, so a
  # missing package stops the configure step (./dev installs them).
  find_package(SDL2 CONFIG REQUIRED)
  pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
  pkg_check_modules(LIBJPEG QUIET IMPORTED_TARGET libjpeg)
  find_package(GTest QUIET)
  find_package(benchmark QUIET)
  if(GTest_FOUND)
    include(GoogleTest)
    enable_testing()
  endif()
endif()
