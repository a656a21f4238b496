# Writes the site's service worker (cmake -P, once the site is built): TEMPLATE is sw.js with the site's
# version and the list of the files it keeps filled in, SITE the folder. The worker's cache is named after a
# hash of those files' contents, so that any new build gives a new worker, which the browser installs on the
# next visit in place of the old one and its files. An unchanged build leaves sw.js as it was.
file(READ ${TEMPLATE} worker)
string(REGEX MATCH "var FILES = \\[[^]]*\\]" list "${worker}")
string(REGEX MATCHALL "\"[^\"]+\"" files "${list}")
if(NOT files)
  message(FATAL_ERROR "${TEMPLATE} lists no files")
endif()
set(hashes "")
foreach(quoted ${files})
  string(REPLACE "\"" "" file ${quoted})
  if(file STREQUAL "./")
    continue()  # the folder's address is index.html, hashed under its own name
  endif()
  if(NOT EXISTS ${SITE}/${file})
    message(FATAL_ERROR "the service worker keeps ${file}, which the site does not have")
  endif()
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${hash} ${file}\n")
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING ${build} 0 16 ZANBARUD_WEB_BUILD)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
# Newer than what it was made from, also when its text stayed the same, so that the build is then done.
file(TOUCH_NOCREATE ${SITE}/sw.js)
