# Installs the build into scratch prefixes and checks the layout the desktop
# and the programs rely on. Run by CTest:
#   cmake -DBUILD_DIR=... -DSCRATCH=... -DPROGRAMS="zentarix;..." -P install_layout_check.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR SCRATCH PROGRAMS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()

function(install_to prefix destdir)
  file(REMOVE_RECURSE "${SCRATCH}")
  if(destdir)
    set(ENV{DESTDIR} "${destdir}")
  else()
    unset(ENV{DESTDIR})
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  unset(ENV{DESTDIR})
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "install to ${prefix} failed: ${out}${err}")
  endif()
endfunction()

# root: where the files are; prefix: what the installed files must name.
function(check_layout root prefix)
  foreach(program IN LISTS PROGRAMS)
    if(NOT EXISTS "${root}/bin/${program}" OR IS_DIRECTORY "${root}/bin/${program}")
      message(SEND_ERROR "${program}: no program in ${root}/bin")
    endif()
    foreach(size 16 32 48 256)
      if(NOT EXISTS "${root}/share/icons/hicolor/${size}x${size}/apps/${program}.png")
        message(SEND_ERROR "${program}: no ${size}x${size} icon")
      endif()
    endforeach()
    set(entry_file "${root}/share/applications/${program}.desktop")
    if(NOT EXISTS "${entry_file}")
      message(SEND_ERROR "${program}: no desktop entry")
      continue()
    endif()
    file(STRINGS "${entry_file}" entry)
    # The entry starts the installed program by its full path and names its icon.
    if(NOT "Exec=\"${prefix}/bin/${program}\"" IN_LIST entry)
      message(SEND_ERROR "${program}: desktop entry does not start ${prefix}/bin/${program}: ${entry}")
    endif()
    if(NOT "Icon=${program}" IN_LIST entry)
      message(SEND_ERROR "${program}: desktop entry names no icon ${program}")
    endif()
    if(NOT EXISTS "${root}/share/man/man1/${program}.1.gz")
      message(SEND_ERROR "${program}: no manual page")
    endif()
    # The installed program itself finds the sound and the help page in
    # ../share/quinova, wherever the prefix is.
    execute_process(COMMAND "${root}/bin/${program}" --paths
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    foreach(line "ball sound: ${root}/share/quinova/ballpop.wav" "help page: ${root}/share/quinova/quinova-help.html")
      string(FIND "${out}" "${line}\n" at)
      if(at EQUAL -1)
        message(SEND_ERROR "${program} --paths does not say '${line}': ${out}${err}")
      endif()
    endforeach()
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${program} --paths ended with ${result}: ${out}${err}")
    endif()
  endforeach()

  foreach(tool quinova-sample-history quinova-wheel)
    if(NOT EXISTS "${root}/bin/${tool}" OR NOT EXISTS "${root}/share/man/man1/${tool}.1.gz")
      message(SEND_ERROR "${tool} or its manual page is not installed")
    endif()
  endforeach()

  # The sound and the help page sit where the programs look: ../share/quinova.
  foreach(file ballpop.wav quinova-help.html quinova-logo.png quinova-wheels.txt)
    if(NOT EXISTS "${root}/share/quinova/${file}")
      message(SEND_ERROR "no ${file} in ${root}/share/quinova")
    endif()
  endforeach()
  # Every picture the help page shows is installed beside it.
  file(READ "${root}/share/quinova/quinova-help.html" page)
  string(REGEX MATCHALL "src=\"[^\"]+\"" pictures "${page}")
  list(LENGTH pictures count)
  if(count LESS 6)
    message(SEND_ERROR "the help page shows only ${count} pictures")
  endif()
  foreach(picture IN LISTS pictures)
    string(REGEX REPLACE "^src=\"(.*)\"$" "\\1" picture "${picture}")
    if(NOT EXISTS "${root}/share/quinova/${picture}")
      message(SEND_ERROR "the help page shows ${picture}, which is not installed")
    endif()
  endforeach()
endfunction()

# A home prefix with a blank in its name: the desktop entries must quote it.
set(home "${SCRATCH}/home of user/.local")
install_to("${home}" "")
check_layout("${home}" "${home}")

# A staged system install: files under DESTDIR, entries naming the real prefix.
install_to("/usr/local" "${SCRATCH}/stage")
check_layout("${SCRATCH}/stage/usr/local" "/usr/local")

file(REMOVE_RECURSE "${SCRATCH}")
