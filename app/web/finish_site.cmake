# Finishes the web game's site once the game is linked: cmake -DSOURCE=app/web -DSITE=site -P
# finish_site.cmake. The page learns the size of each file it loads (its loading bar counts every
# byte), the service worker the files it keeps and their version (a digest of them all), and the
# text files get precompressed copies (.br, .gz) for a host to send as they are.
set(LOADED merge-cars.js merge-cars.wasm merge-cars.data)
set(SITE_SIZES "")
foreach(file ${LOADED})
  file(SIZE ${SITE}/${file} size)
  string(APPEND SITE_SIZES "\"${file}\": ${size}, ")
endforeach()
string(REGEX REPLACE ", $" "" SITE_SIZES "${SITE_SIZES}")
configure_file(${SOURCE}/index.html ${SITE}/index.html @ONLY)
configure_file(${SOURCE}/manifest.webmanifest ${SITE}/manifest.webmanifest COPYONLY)

set(KEPT index.html manifest.webmanifest icon-192.png icon-512.png icon-maskable-512.png ${LOADED})
set(digests "")
set(SITE_FILES "")
foreach(file ${KEPT})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${digest}")
  string(APPEND SITE_FILES "\"${file}\", ")
endforeach()
string(REGEX REPLACE ", $" "" SITE_FILES "${SITE_FILES}")
string(SHA256 SITE_VERSION "${digests}")
string(SUBSTRING "${SITE_VERSION}" 0 16 SITE_VERSION)
configure_file(${SOURCE}/service-worker.js.in ${SITE}/service-worker.js @ONLY)

foreach(file index.html manifest.webmanifest service-worker.js ${LOADED})
  execute_process(COMMAND gzip -9 -n -k -f ${SITE}/${file} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND brotli -q 11 -k -f ${SITE}/${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
