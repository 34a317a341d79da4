# The Debian package of the installed suite, built by CPack:
#   cmake --build build/default --target package   (or: cd build/default && cpack -G DEB)
# gives build/default/quinova_<version>_amd64.deb with the layout of
# QuinovaInstall.cmake under /usr, the copyright file and the changelog in
# /usr/share/doc/quinova, stripped programs, and dependencies computed from
# the programs by dpkg-shlibdeps. scripts/check-package.sh checks the result.

if(QUINOVA_ENGINE_ONLY)
  return()
endif()

set(QUINOVA_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)

# The changelog's newest entry names the version the package gets; a new
# project version needs its entry first.
file(STRINGS ${QUINOVA_PACKAGING}/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^quinova \\(([^)]+)\\)")
  message(FATAL_ERROR "packaging/changelog does not begin with a 'quinova (<version>)' entry")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog's newest entry is version ${CMAKE_MATCH_1}, "
                      "the project is ${PROJECT_VERSION}: add an entry for ${PROJECT_VERSION}")
endif()

# Debian documentation: the copyright file as it is, the changelog
# compressed without a time stamp (a package without a Debian revision is a
# native one, whose changelog is changelog.gz).
set(changelog_gz ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E copy ${QUINOVA_PACKAGING}/changelog ${PROJECT_BINARY_DIR}/packaging/changelog
  COMMAND ${QUINOVA_GZIP} -9nf ${PROJECT_BINARY_DIR}/packaging/changelog
  DEPENDS ${QUINOVA_PACKAGING}/changelog
  COMMENT "Compressing the package changelog"
  VERBATIM)
add_custom_target(quinova_package_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${QUINOVA_PACKAGING}/copyright ${changelog_gz} DESTINATION share/doc/quinova)

# The help page is the programs' own data (F1 opens it from there), not
# documentation to move to /usr/share/doc.
install(FILES ${QUINOVA_PACKAGING}/lintian-overrides DESTINATION share/lintian/overrides RENAME quinova)

# A stripped install (as CPack makes it) also drops the compiler's notes,
# as Debian's own packaging does.
set(stripped_programs ${QUINOVA_INSTALLED_PROGRAMS} quinova-sample-history quinova-history quinova-wheel)
install(CODE "
  set(QUINOVA_OBJCOPY \"${CMAKE_OBJCOPY}\")
  set(QUINOVA_STRIPPED_PROGRAMS \"${stripped_programs}\")
")
install(CODE [==[
  if(CMAKE_INSTALL_DO_STRIP AND QUINOVA_OBJCOPY)
    foreach(program IN LISTS QUINOVA_STRIPPED_PROGRAMS)
      set(file "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/${program}")
      execute_process(COMMAND "${QUINOVA_OBJCOPY}" --remove-section=.comment --remove-section=.note "${file}"
                      RESULT_VARIABLE result)
      if(NOT result EQUAL 0)
        message(FATAL_ERROR "objcopy could not clean ${file}")
      endif()
    endforeach()
  endif()
]==])

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quinova)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "RO Rozudud Quinova developers")
set(CPACK_PACKAGE_CONTACT "RO Rozudud Quinova developers <quinova@rozudud.example>")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
# Installed with DESTDIR and the real prefix /usr, so that the desktop entries
# name /usr/bin/<program> and not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Not libraries, so not found by dpkg-shlibdeps: the font the reports' columns
# are set in, and what opens the help page in the desktop's browser (every
# desktop has it; recommending it would pull in a terminal and more elsewhere).
# The stand-in fonts the windows are laid out for (the condensed face keeps
# the lists' columns whole).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "drawing histories, statistics and picks for five lottery games
Five desktop programs for players of five games of the RO Rozudud state
lottery: zentarix (Zentara), hexavix (VR Lotto), pentavix (Pentara),
ternavix (three digits) and tetravix (Tetrava). Each keeps its game's
history of drawings in a local SQLite file, tallies how often and how
recently every number was drawn, prints a summary, simulates drawings,
makes picks, takes new drawings through a checked entry dialog and finds
the drawing of any date.
.
The command-line tools write synthetic sample histories and import, export
and look after the histories from a terminal.")

include(CPack)
