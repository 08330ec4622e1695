# The Debian package of the desktop game (cpack -G DEB in a build folder): what the install
# rules of platform/sdl put under /usr, named ironhold_<version>_<arch>.deb, its dependencies
# worked out from the shared libraries the binary links (dpkg-shlibdeps).
if(IRONHOLD_WEB)
  return()
endif()
# Packing installs what is built and builds nothing: a package test must not relink the binaries
# that other tests of the same build folder are running (./dev dist builds first).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ironhold)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "Cellblock Studio")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Ironhold: Cell Block Escape, an escape-the-room game")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Cellblock Studio <hello@example.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
