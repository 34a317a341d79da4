# Compiler settings every target links, and helpers that keep the per-folder
# CMake files short: a folder's sources are picked up by pattern, so adding a
# file never means editing a list.
add_library(quinova_settings INTERFACE)
target_compile_features(quinova_settings INTERFACE cxx_std_20)
target_compile_options(quinova_settings INTERFACE -Wall -Wextra)
# The hardening Debian builds its packages with: checked libc calls (these
# need optimisation, so not in Debug builds), stack guards, and a read-only
# table of library addresses once loaded.
target_compile_options(quinova_settings INTERFACE -fstack-protector-strong)
target_compile_definitions(quinova_settings INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
target_link_options(quinova_settings INTERFACE LINKER:-z,relro LINKER:-z,now)
if(QUINOVA_SANITIZE)
  target_compile_options(quinova_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(quinova_settings INTERFACE -fsanitize=address,undefined)
endif()
if(QUINOVA_TSAN)
  target_compile_options(quinova_settings INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(quinova_settings INTERFACE -fsanitize=thread)
endif()

# quinova_engine_library(name folder deps...): plain C++ sources of one folder
# (not recursive), no Qt.
function(quinova_engine_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "${name}: no sources in ${folder}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC quinova_settings ${ARGN})
endfunction()

# quinova_qt_library(name folder deps...): widget sources of one folder.
function(quinova_qt_library name folder)
  file(GLOB cpp CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT cpp)
    message(FATAL_ERROR "${name}: no sources in ${folder}")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC quinova_settings ${ARGN})
endfunction()

# The tests that make the system refuse a thread (no address space left for
# its stack) need every new thread to map a stack of its own: glibc would
# otherwise hand out the cached stack of a thread an earlier test ended.
set(QUINOVA_TEST_GLIBC "GLIBC_TUNABLES=glibc.pthread.stack_cache_size=0")

# One GoogleTest program per test folder: every *_test.cpp in it.
function(quinova_gtest name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE quinova_settings GTest::gtest_main quinova_testsupport ${ARGN})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QUINOVA_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/golden;${QUINOVA_TEST_GLIBC}")
endfunction()

# One Qt Test program per *_uitest.cpp in a folder, run offscreen.
function(quinova_qt_tests folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*_uitest.cpp)
  foreach(source ${sources})
    get_filename_component(base ${source} NAME_WE)
    add_executable(${base} ${source})
    target_link_libraries(${base} PRIVATE quinova_settings Qt6::Test quinova_uitestsupport ${ARGN})
    add_test(NAME ${base} COMMAND ${base})
    set_property(GLOBAL APPEND PROPERTY QUINOVA_WINDOW_TESTS ${base})
    set_tests_properties(${base} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUINOVA_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/golden;QUINOVA_SETTINGS_FILE=${CMAKE_CURRENT_BINARY_DIR}/${base}-settings.ini;${QUINOVA_TEST_GLIBC}"
      TIMEOUT 300)
  endforeach()
endfunction()
