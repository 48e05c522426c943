# A private fontconfig configuration for the tests: the fonts they name, found on this machine and
# linked into one folder of the build tree, so that no other installed font (the pan-CJK families
# of a Japanese desktop, say) changes what a face name resolves to. Sets KELVANE_TEST_FONTCONFIG and
# adds the test test_fonts, the fixture TestFonts that checks the fonts are still there.

find_program(KELVANE_FC_LIST fc-list REQUIRED)
find_program(KELVANE_FC_CACHE fc-cache REQUIRED)

# Debian package, then the fontconfig pattern of one face it installs.
set(test_fonts
  "fonts-ipafont-mincho|IPAMincho"
  "fonts-ipafont-mincho|IPAPMincho"
  "fonts-ipafont-gothic|IPAGothic"
  "fonts-ipafont-gothic|IPAPGothic"
  "fonts-kouzan-mouhitsu|KouzanBrushFont"
  "fonts-kouzan-mouhitsu|KouzanBrushFontGyousyo"
  "fonts-kouzan-mouhitsu|KouzanBrushFontSousyo"
  "fonts-aoyagi-kouzan-t|AoyagiKouzanFontT"
  "fonts-aoyagi-soseki|AoyagiSosekiFont2"
  "fonts-dejavu-core|DejaVu Sans:style=Book"
  "fonts-dejavu-core|DejaVu Sans:style=Bold"
  "fonts-dejavu-core|DejaVu Serif:style=Book")

set(test_font_root ${CMAKE_BINARY_DIR}/test-fonts)
set(test_font_dir ${test_font_root}/files)
set(test_font_cache ${test_font_root}/cache)
file(REMOVE_RECURSE ${test_font_dir})
file(MAKE_DIRECTORY ${test_font_dir} ${test_font_cache})

set(missing)
set(linked)
foreach(entry IN LISTS test_fonts)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 package)
  list(GET parts 1 pattern)
  # The family's own name, not a substitute: fc-list matches exactly where fc-match would fall back.
  execute_process(COMMAND ${KELVANE_FC_LIST} -f "%{file}\n" ":family=${pattern}"
                  OUTPUT_VARIABLE files OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REPLACE "\n" ";" files "${files}")
  list(FILTER files EXCLUDE REGEX "^$")
  list(SORT files)
  if(NOT files)
    list(APPEND missing "${pattern} (${package})")
    continue()
  endif()
  list(GET files 0 file)
  get_filename_component(name ${file} NAME)
  file(CREATE_LINK ${file} ${test_font_dir}/${name} SYMBOLIC)
  list(APPEND linked "${package}|${name}")
endforeach()

if(missing)
  list(JOIN missing "\n  " missing_text)
  message(FATAL_ERROR "The tests need these fonts, which are not installed:\n  ${missing_text}\n"
                      "Install the packages named (scripts/install-deps.sh does), or configure with "
                      "-DKELVANE_BUILD_TESTS=OFF.")
endif()

set(KELVANE_TEST_FONTCONFIG ${test_font_root}/fonts.conf)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in ${KELVANE_TEST_FONTCONFIG} @ONLY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${KELVANE_TEST_FONTCONFIG} ${KELVANE_FC_CACHE}
                RESULT_VARIABLE cached)
if(NOT cached EQUAL 0)
  message(FATAL_ERROR "fc-cache could not read the tests' font configuration ${KELVANE_TEST_FONTCONFIG}")
endif()

add_test(NAME test_fonts COMMAND ${CMAKE_COMMAND} -DFONT_DIR=${test_font_dir} "-DFONTS=${linked}"
                                 -P ${CMAKE_CURRENT_LIST_DIR}/CheckTestFonts.cmake)
set_tests_properties(test_fonts PROPERTIES FIXTURES_SETUP TestFonts)
