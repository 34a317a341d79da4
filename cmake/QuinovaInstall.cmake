# The installed suite, for `cmake --install <build> --prefix <prefix>` with a
# prefix such as /usr/local or ~/.local:
#   <prefix>/bin/<program>                          the five programs
#   <prefix>/share/quinova/                         ballpop.wav, the help page, the logos
#   <prefix>/share/icons/hicolor/<n>x<n>/apps/      the program icons
#   <prefix>/share/applications/<program>.desktop   the desktop entries
#   <prefix>/bin/quinova-sample-history, quinova-history, quinova-wheel   the command-line tools
#   <prefix>/share/quinova/quinova-wheels.txt      the table of best wheels
#   <prefix>/share/man/man1/                        their manual pages and the programs'
# The programs find their sound and help page beside themselves or in
# ../share/quinova, so bin and share stay side by side whatever the prefix.
# The build tree gets the same share/quinova beside its bin folder, so that
# programs started from the build find their help page too.

if(QUINOVA_ENGINE_ONLY)
  return()
endif()

find_program(QUINOVA_GZIP gzip REQUIRED)

# quinova_compressed_manual_page(source name): <name>.1.gz in the build's
# packaging/man folder, compressed the way Debian wants it (best, no time
# stamp or file name inside, so that builds are reproducible).
function(quinova_compressed_manual_page source name)
  set(folder ${PROJECT_BINARY_DIR}/packaging/man)
  add_custom_command(OUTPUT ${folder}/${name}.1.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${folder}/${name}.1
    COMMAND ${QUINOVA_GZIP} -9nf ${folder}/${name}.1
    DEPENDS ${source}
    COMMENT "Compressing the manual page ${name}(1)"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY QUINOVA_MANUAL_PAGES ${folder}/${name}.1.gz)
endfunction()

set(QUINOVA_RESOURCES ${PROJECT_SOURCE_DIR}/resources)
set(QUINOVA_ALL_PROGRAMS zentarix hexavix pentavix ternavix tetravix)
set(QUINOVA_ICON_SIZES 16 24 32 48 64 128 256)
# The help page shows the logo and the programs' icons from its own folder.
set(QUINOVA_SHARED_FILES quinova-help.html quinova-logo.png rozudud-logo.png quinova-wheels.txt)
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
  # Every program is installed: a missing one is a configuration error.
  if(NOT TARGET ${program})
    message(FATAL_ERROR "the program ${program} is not built")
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

# The command-line tools.
install(TARGETS quinova-sample-history quinova-history quinova-wheel RUNTIME DESTINATION bin)
quinova_compressed_manual_page(${PROJECT_SOURCE_DIR}/packaging/man/quinova-sample-history.1 quinova-sample-history)
quinova_compressed_manual_page(${PROJECT_SOURCE_DIR}/packaging/man/quinova-history.1 quinova-history)
quinova_compressed_manual_page(${PROJECT_SOURCE_DIR}/packaging/man/quinova-wheel.1 quinova-wheel)

# Each program's manual page, from one template with the game's words.
set(QUINOVA_GAME_zentarix "Zentara")
set(QUINOVA_RULES_zentarix "five numbers of 1 to 52 plus the Zentara Ball, drawn on Tuesdays and Fridays")
set(QUINOVA_GAME_hexavix "VR Lotto")
set(QUINOVA_RULES_hexavix "six numbers of 1 to 59 plus a bonus ball, drawn on Wednesdays and Saturdays")
set(QUINOVA_GAME_pentavix "Pentara")
set(QUINOVA_RULES_pentavix "five numbers of 1 to 39, drawn daily")
set(QUINOVA_GAME_ternavix "Varu3")
set(QUINOVA_RULES_ternavix "three digits, drawn at midday and in the evening")
set(QUINOVA_GAME_tetravix "Tetrava")
set(QUINOVA_RULES_tetravix "four digits, drawn at midday and in the evening")
foreach(program ${QUINOVA_INSTALLED_PROGRAMS})
  set(PROGRAM ${program})
  set(VERSION ${PROJECT_VERSION})
  set(GAME "${QUINOVA_GAME_${program}}")
  set(RULES "${QUINOVA_RULES_${program}}")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/man/program.1.in
                 ${PROJECT_BINARY_DIR}/packaging/man/source/${program}.1 @ONLY)
  quinova_compressed_manual_page(${PROJECT_BINARY_DIR}/packaging/man/source/${program}.1 ${program})
endforeach()

get_property(QUINOVA_MANUAL_PAGES GLOBAL PROPERTY QUINOVA_MANUAL_PAGES)
add_custom_target(quinova_manual_pages ALL DEPENDS ${QUINOVA_MANUAL_PAGES})
install(FILES ${QUINOVA_MANUAL_PAGES} DESTINATION share/man/man1)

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
