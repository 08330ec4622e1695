# Run after each link of the page (cmake -P): copies the installable page's files into the build
# folder and writes its worker, whose file set is named by the hash of their contents.
#   cmake -DWEB=<source web/> -DOUT=<build folder> -P site.cmake
file(MAKE_DIRECTORY ${OUT}/icons)
foreach(f manifest.webmanifest tabs.js icons/icon-192.png icons/icon-512.png icons/icon-512-full.png)
  configure_file(${WEB}/${f} ${OUT}/${f} COPYONLY)
endforeach()
set(files index.html ironhold.js ironhold.wasm tabs.js manifest.webmanifest
  icons/icon-192.png icons/icon-512.png icons/icon-512-full.png)
set(all "")
set(list "")
foreach(f IN LISTS files)
  file(SHA256 ${OUT}/${f} h)
  string(APPEND all "${f}:${h}\n")
  if(list)
    string(APPEND list ", ")
  endif()
  string(APPEND list "'${f}'")
endforeach()
string(SHA256 set "${all}")
string(SUBSTRING "${set}" 0 16 IRONHOLD_SET)
set(IRONHOLD_FILES "${list}")
configure_file(${WEB}/sw.js.in ${OUT}/sw.js @ONLY)
