# Run by the test test_fonts: fails, naming the package, when a font file linked into the tests'
# font folder at configure time has gone since (a package removed or upgraded under a new name).
# Expects FONT_DIR and FONTS, a list of "package|file name".
foreach(entry IN LISTS FONTS)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 package)
  list(GET parts 1 name)
  if(NOT EXISTS ${FONT_DIR}/${name})
    message(FATAL_ERROR "The tests' font ${name} (${package}) is gone from ${FONT_DIR}: "
                        "install the package again and configure the build anew.")
  endif()
endforeach()
