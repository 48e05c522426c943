# `cpack` in the build folder makes kelvane_<version>_<arch>.deb of everything installed, for /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kelvane developers")
set(CPACK_PACKAGE_CONTACT "The Kelvane developers <developers@kelvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "compose and print Japanese noshi gift sheets")
set(CPACK_PACKAGE_DESCRIPTION
  "Kelvane (ケルヴァン) composes and prints noshi sheets, the paper wrapped\n\
around Japanese gifts: pick a template with its mizuhiki design and\n\
title, type the title and the names, which are set vertically, or load\n\
a CSV file and print one sheet per line. kelvane-batch works on the\n\
same documents from the command line, to PNG, PDF or a printer.")

# Installed with DESTDIR into /usr, so that what is written at install time (the menu entry's
# program path) names /usr, where the package puts it.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from what the programs link (Qt 6, ICU, HarfBuzz, libcups, libpng, ...).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no linker sees: Qt's platform plugins, its Japanese translation, the fonts the sheets are set in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, qt6-translations-l10n, fonts-ipafont-mincho, fonts-ipafont-gothic, fonts-kouzan-mouhitsu, fonts-aoyagi-kouzan-t, fonts-aoyagi-soseki")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups, xdg-utils")

include(CPack)
