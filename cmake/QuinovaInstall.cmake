# The installed suite, for `cmake --install <build> --prefix <prefix>` with a
# prefix such as /usr/local or ~/.local:
#   <prefix>/bin/<program>                          the five programs
#   <prefix>/share/quinova/                         ballpop.wav, the help page, the logos
#   <prefix>/share/icons/hicolor/<n>x<n>/apps/      the program icons
#   <prefix>/share/applications/<program>.desktop   the desktop entries
# The programs find their sound and help page beside themselves or in
# ../share/quinova, so bin and share stay side by side whatever the prefix.
# The build tree gets the same share/quinova beside its bin folder, so that
# programs started from the build find their help page too.

if(QUINOVA_ENGINE_ONLY)
  return()
endif()

set(QUINOVA_RESOURCES ${PROJECT_SOURCE_DIR}/resources)
set(QUINOVA_ALL_PROGRAMS zentarix hexavix pentavix ternavix tetravix)
set(QUINOVA_ICON_SIZES 16 24 32 48 64 128 256)
# The help page shows the logo and the programs' icons from its own folder.
set(QUINOVA_SHARED_FILES quinova-help.html quinova-logo.png rozudud-logo.png)
set(QUINOVA_HELP_ICON_SIZE 48)

# --- the build tree ---
foreach(file ${QUINOVA_SHARED_FILES})
  configure_file(${QUINOVA_RESOURCES}/${file} ${PROJECT_BINARY_DIR}/share/quinova/${file} COPYONLY)
endforeach()
if(EXISTS ${QUINOVA_RESOURCES}/ballpop.wav)
  configure_file(${QUINOVA_RESOURCES}/ballpop.wav ${PROJECT_BINARY_DIR}/share/quinova/ballpop.wav COPYONLY)
endif()
foreach(program ${QUINOVA_ALL_PROGRAMS})
  configure_file(${QUINOVA_RESOURCES}/icons/${program}-${QUINOVA_HELP_ICON_SIZE}.png
                 ${PROJECT_BINARY_DIR}/share/quinova/icons/${program}-${QUINOVA_HELP_ICON_SIZE}.png COPYONLY)
endforeach()

# --- the installed suite ---
set(QUINOVA_INSTALLED_PROGRAMS)
foreach(program ${QUINOVA_ALL_PROGRAMS})
  # A program whose window is not built yet is left out.
  if(NOT TARGET ${program})
    continue()
  endif()
  list(APPEND QUINOVA_INSTALLED_PROGRAMS ${program})
  install(TARGETS ${program} RUNTIME DESTINATION bin)
  foreach(size ${QUINOVA_ICON_SIZES})
    install(FILES ${QUINOVA_RESOURCES}/icons/${program}-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${program}.png)
  endforeach()
endforeach()

foreach(file ${QUINOVA_SHARED_FILES})
  install(FILES ${QUINOVA_RESOURCES}/${file} DESTINATION share/quinova)
endforeach()
install(FILES ${QUINOVA_RESOURCES}/ballpop.wav DESTINATION share/quinova OPTIONAL)
foreach(program ${QUINOVA_ALL_PROGRAMS})
  install(FILES ${QUINOVA_RESOURCES}/icons/${program}-${QUINOVA_HELP_ICON_SIZE}.png
          DESTINATION share/quinova/icons)
endforeach()

# Desktop entries: Exec gets the program's full installed path, known only at
# install time (--prefix may differ from CMAKE_INSTALL_PREFIX at configure
# time), so that a prefix whose bin folder is not on the PATH works too.
install(CODE "
  set(QUINOVA_DESKTOP_SOURCE \"${QUINOVA_RESOURCES}/desktop\")
  set(QUINOVA_DESKTOP_STAGE \"${CMAKE_CURRENT_BINARY_DIR}/quinova-desktop-entries\")
  set(QUINOVA_DESKTOP_PROGRAMS \"${QUINOVA_INSTALLED_PROGRAMS}\")
")
install(CODE [==[
  set(entries)
  foreach(program IN LISTS QUINOVA_DESKTOP_PROGRAMS)
    file(READ "${QUINOVA_DESKTOP_SOURCE}/${program}.desktop" entry)
    string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=\"${CMAKE_INSTALL_PREFIX}/bin/${program}\"" entry "${entry}")
    file(WRITE "${QUINOVA_DESKTOP_STAGE}/${program}.desktop" "${entry}")
    list(APPEND entries "${QUINOVA_DESKTOP_STAGE}/${program}.desktop")
  endforeach()
  if(entries)
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES ${entries})
  endif()
  # A system-wide icon theme with a cache needs the cache renewed to show
  # the new icons; a staged install (DESTDIR) leaves that to the package.
  set(hicolor "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor")
  if("$ENV{DESTDIR}" STREQUAL "" AND EXISTS "${hicolor}/icon-theme.cache")
    find_program(QUINOVA_UPDATE_ICON_CACHE gtk-update-icon-cache)
    if(QUINOVA_UPDATE_ICON_CACHE)
      execute_process(COMMAND "${QUINOVA_UPDATE_ICON_CACHE}" -q -t "${hicolor}" ERROR_QUIET OUTPUT_QUIET)
    endif()
  endif()
]==])

# The layout above, checked by installing into scratch prefixes.
if(QUINOVA_BUILD_TESTS AND QUINOVA_INSTALLED_PROGRAMS)
  enable_testing()
  add_test(NAME install_layout
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
                   -DSCRATCH=${PROJECT_BINARY_DIR}/install-layout-check
                   "-DPROGRAMS=${QUINOVA_INSTALLED_PROGRAMS}"
                   -P ${PROJECT_SOURCE_DIR}/tests/shell/install_layout_check.cmake)
endif()
